#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build tree into OUT, as script/package
# does, without touching the package that script may have left in build/.
# Usage: build-package.sh CPackConfig.cmake OUT
set -euo pipefail
config=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$config" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    exit 1
fi
ls "$out"/*.deb
