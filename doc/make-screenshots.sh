#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's screenshots of the built program on a virtual X server:
# the window as it opens, after a Generate with ticked rows and a word's
# tooltip, the same in qt6ct's dark "darker" scheme, and a German Generate;
# then the window at its smallest after a Generate, at scale 1 and 1.5;
# cropped to them, the note after Copy and a column's menu; then columns
# grouped by meaning, and a column's menu of meanings.
# Needs Xvfb, xdotool, ImageMagick and qt6ct, and the English and German
# thesauri (mythes-en-us, mythes-de).
set -euo pipefail
cd "$(dirname "$0")"
program=${1:-../build/app/window/verbaloom}
work=$(mktemp -d)
display=:$((RANDOM % 400 + 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work
chmod 700 "$work"
sleep 1

# The window at its designed place; client positions below are relative to it.
left=159 top=153
# The first row of words: the toolbar's two rows (1 + 83), then the header (1 + 13).
rows=98
at() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.3; }
shoot() { import -window root -crop "949x598+$left+$top" +repage "$1"; }

start() { # theme [argument...]
    local theme=$1
    shift
    QT_QPA_PLATFORMTHEME=$theme "$program" "$@" &
    pid=$!
    xdotool search --sync --name '^Verbaloom$' >/dev/null
    sleep 1
}

generate() { # seed text
    at 230 13
    xdotool key ctrl+a type "$1"
    xdotool key Return
    sleep 1.5
}

stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

scene() { # file-prefix theme
    start "$2"
    [ "$1" = window ] && shoot window.png
    generate 'happy light zzyzx'
    # Ticks in the first two columns, and a selected row.
    for row in 0 2 4; do at 9 $((rows + 8 + 13 * row)); done
    at 325 $((rows + 8 + 13 * 1))
    at 400 $((rows + 8 + 13 * 3))
    at 80 $((rows + 8 + 13 * 6))
    # Why a word is there: its tooltip.
    xdotool mousemove $((left + 380)) $((top + rows + 8 + 13 * 9))
    sleep 2
    shoot "$1-filled.png"
    stop
}

scene window ''
mkdir -p "$work/qt6ct"
printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$work/qt6ct/qt6ct.conf"
scene window-dark qt6ct
mv window-dark-filled.png window-dark.png

# German, chosen for this run, at level 2: the level drop-down follows the edit box.
start '' --language de_DE
at 230 13
xdotool key Tab Down
generate 'Haus schnell gut'
xdotool mousemove 1200 1000
sleep 0.5
shoot window-german.png
stop

# The smallest window after a Generate, at scale 1 and 1.5: every control whole.
smallest() { # file scale
    QT_SCALE_FACTOR=$2 start ''
    local window
    window=$(xdotool search --name '^Verbaloom$' | head -n 1)
    # No window manager holds the window to its minimum: sized to it here.
    xdotool windowsize --sync "$window" "$(awk "BEGIN { print int(701 * $2) }")" \
        "$(awk "BEGIN { print int(301 * $2) }")" || true
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove "$(awk "BEGIN { print int($X + 230 * $2) }")" \
        "$(awk "BEGIN { print int($Y + 13 * $2) }")" click 1
    sleep 0.3
    xdotool key ctrl+a type 'happy light zzyzx'
    xdotool key Return
    sleep 1.5
    xdotool mousemove 1270 1010
    sleep 0.5
    import -window "$window" "$1"
    stop
}

smallest window-smallest.png 1
smallest window-smallest-150.png 1.5

# The note under Copy after it copied, and a column's menu on a word.
start ''
generate 'happy'
generate 'happy light zzyzx'
for row in 0 2 4; do at 9 $((rows + 8 + 13 * row)); done
at 420 40
xdotool mousemove $((left + 700)) $((top + 300))
sleep 0.3
import -window root -crop "420x110+$((left + 190))+$top" +repage note-after-copy.png
xdotool mousemove $((left + 80)) $((top + rows + 8 + 13 * 3)) click 3
sleep 1
import -window root -crop "340x150+$((left + 1))+$((top + rows + 30))" +repage column-menu.png
stop

# Columns grouped by meaning: the last item of a column's menu, "Group by
# meaning", kept for the run after.
start ''
generate 'happy bright light'
xdotool mousemove $((left + 150)) $((top + rows + 60)) click 3
sleep 0.5
xdotool key Up Return
sleep 0.5
xdotool mousemove 1200 1000
sleep 0.5
import -window root -crop "318x260+$((left + 632))+$((top + rows - 14))" +repage meanings-grouped.png
stop

# A seed's meanings in its column's menu, adjectives only: the adverb greyed.
start ''
at 230 13
xdotool key Tab Tab Tab Down Down Down
generate 'happy bright light'
xdotool mousemove $((left + 380)) $((top + rows + 20)) click 3
sleep 1
import -window root -crop "400x340+$((left + 370))+$((top + rows + 10))" +repage meanings-menu.png
xdotool key Escape
stop
