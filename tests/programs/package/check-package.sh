#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unpacks the package that build-package.sh made into a throwaway root and
# checks what a user gets: the files in their places, the metadata valid, the
# dependencies found, and the programs working from there against the
# thesaurus installed on this machine.
# Usage: check-package.sh OUT VERSION
set -euo pipefail
out=$1
version=$2

debs=("$out"/*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one package in $out, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

app=app.verbaloom.verbaloom
for f in usr/bin/verbaloom usr/bin/verbaloom-cli usr/bin/verbaloom-brand \
    usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/verbaloom.svg \
    usr/share/man/man1/verbaloom.1.gz usr/share/man/man1/verbaloom-cli.1.gz \
    usr/share/man/man1/verbaloom-brand.1.gz \
    usr/share/bash-completion/completions/verbaloom-cli \
    usr/share/doc/verbaloom/copyright usr/share/doc/verbaloom/changelog.gz; do
    [ -f "$root/$f" ] || fail "/$f is not in the package"
done
for size in 16 32 48; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/verbaloom.png
    file "$icon" | grep -q "PNG image data, $size x $size," ||
        fail "the ${size}x${size} icon is not a $size-pixel PNG: $(file -b "$icon")"
done

desktop-file-validate "$root/usr/share/applications/$app.desktop" ||
    fail "the desktop entry does not validate"
# --no-net: the screenshots and home page are on the project's site, which a
# build machine need not reach.
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$app.metainfo.xml" ||
    fail "the AppStream metadata does not validate"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app.metainfo.xml" ||
    fail "the AppStream metadata has no release $version"

depends=$(dpkg-deb --field "$deb" Depends)
# libqt6gui6 also holds the JPEG plugin the logos are read with.
for package in mythes-en-us hunspell-en-us libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

[ "$(dpkg-deb --field "$deb" Suggests)" = mythes-thesaurus ] ||
    fail "Suggests is not mythes-thesaurus: $(dpkg-deb --field "$deb" Suggests)"
[ "$(dpkg-deb --field "$deb" Recommends)" = wordnet-base ] ||
    fail "Recommends is not wordnet-base: $(dpkg-deb --field "$deb" Recommends)"

# Without a display: --version must not build the window.
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$root/usr/bin/verbaloom" --version) ||
    fail "verbaloom --version failed"
[ "$answer" = "verbaloom $version" ] || fail "verbaloom --version said: $answer"

# Stripping must leave the footer link's field where verbaloom-brand finds it.
link=$("$root/usr/bin/verbaloom-brand" show "$root/usr/bin/verbaloom") ||
    fail "verbaloom-brand cannot read the packaged program"
[ "$link" = "https://verbaloom.app/" ] || fail "the packaged program's link is: $link"

if columns=$("$root/usr/bin/verbaloom-cli" --level 2 good big); then
    seeds=$(head -n 1 <<<"$columns")
    rows=$(($(wc -l <<<"$columns") - 1))
    [ "$seeds" = "$(printf 'good\tbig')" ] || fail "verbaloom-cli's seed line is: $seeds"
    [ "$rows" -ge 100 ] || fail "verbaloom-cli found only $rows rows for good and big at level 2"
    # Not grep -q: it stops reading early, and under pipefail cut's SIGPIPE
    # would fail the pipeline although the word was found.
    cut -f 2 <<<"$columns" | grep -x large >/dev/null ||
        fail "verbaloom-cli did not find large for big"
else
    fail "verbaloom-cli failed against the installed thesaurus"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed on $deb" >&2
    exit 1
fi
echo "$deb: $(dpkg-deb --field "$deb" Package Version Installed-Size | tr '\n' ' ')"
