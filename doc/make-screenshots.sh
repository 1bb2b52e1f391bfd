#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshots of the built program on a virtual X server:
# the window as it opens, after a Generate with ticked rows, and the same in
# qt6ct's dark "darker" scheme. Needs Xvfb, xdotool, ImageMagick and qt6ct.
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-../build/app/verbaloom}
work=$(mktemp -d)
display=:$((RANDOM % 400 + 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work
sleep 1

# The window at its designed place; client positions below are relative to it.
left=159 top=153
at() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.3; }
shoot() { import -window root -crop "949x598+$left+$top" +repage "$1"; }

scene() { # file-prefix theme
    QT_QPA_PLATFORMTHEME=$2 "$program" &
    local pid=$!
    xdotool search --sync --name '^Verbaloom$' >/dev/null
    sleep 1
    [ "$1" = window ] && shoot window.png
    at 230 13
    xdotool key ctrl+a type 'happy light zzyzx'
    xdotool key Return
    sleep 1.5
    # Ticks in the first two columns, and a selected row.
    for row in 0 2 4; do at 9 $((82 + 13 * row)); done
    at 325 $((82 + 13 * 1))
    at 400 $((82 + 13 * 3))
    at 80 $((82 + 13 * 6))
    xdotool mousemove 1200 1000
    sleep 0.5
    shoot "$1-filled.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

scene window ''
mkdir -p "$work/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$work/qt6ct/qt6ct.conf"
scene window-dark qt6ct
mv window-dark-filled.png window-dark.png
