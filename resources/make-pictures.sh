#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Draws the window's pictures with ImageMagick (6 or 7): the product icon at
# three sizes from icon.svg, the two JPEG logos and the button glyphs. The
# results are kept in the repository; run this again only to change a picture.
set -euo pipefail
cd "$(dirname "$0")"
im=convert
command -v magick >/dev/null && im=magick

font=DejaVu-Sans-Bold
navy='#1b2f6b'
teal='#12707a'
thread='#ffd23f'

# Icon: a white V woven through three yellow threads on a teal tile, drawn in
# icon.svg (installed as the scalable icon); the rasters are rendered from it,
# which ImageMagick leaves to rsvg-convert (Debian: librsvg2-bin).
icon() { # size file
    local s=$1 f=$2
    $im -background none icon.svg -resize "${s}x${s}" -strip "PNG32:$f"
}
icon 16 icon16.png
icon 32 icon32.png
icon 48 icon48.png

# Logos: icon, name and a line under it on a pale gradient. At scale 2 (the
# "@2x" pictures for high-density screens) everything is twice as large and
# the icon is drawn afresh at its size instead of enlarged.
logo() { # scale width height iconSize pointSize tagSize file
    local k=$1 w=$(($2 * $1)) h=$(($3 * $1)) is=$(($4 * $1)) ps=$(($5 * $1)) ts=$(($6 * $1)) f=$7
    local pad=$(((h - is) / 2)) iconFile=icon48.png
    if ((k > 1)); then
        iconFile=$(mktemp --suffix=.png)
        icon "$is" "$iconFile"
    fi
    $im -size "${w}x${h}" gradient:'#ffffff-#d6e6f5' \
        \( "$iconFile" -resize "${is}x${is}" \) -geometry "+${pad}+${pad}" -composite \
        -font "$font" -fill "$navy" -pointsize "$ps" \
        -annotate "+$((pad * 2 + is))+$((h / 2 + ps / 4))" 'Verbaloom' \
        -font DejaVu-Sans -fill "$teal" -pointsize "$ts" \
        -annotate "+$((pad * 2 + is + 2 * k))+$((h - pad))" 'words that belong together' \
        -quality 92 -strip "$f"
    ((k == 1)) || rm -f "$iconFile"
}
logo 1 195 53 45 20 8 logo-small.jpg
logo 1 442 120 100 46 15 logo-large.jpg
logo 2 195 53 45 20 8 logo-small@2x.jpg
logo 2 442 120 100 46 15 logo-large@2x.jpg

# Glyphs are drawn on their own pixel grid; at scale k every pixel becomes k
# by k, through one transform in front of each drawing and wider strokes.
glyph() { # scale width height file draw-args...
    local k=$1 w=$(($2 * $1)) h=$(($3 * $1)) f=$4
    shift 4
    # Pixel centres sit on whole coordinates, so the grid moves by (k - 1) / 2.
    local shift="0.$(((k - 1) * 5))"
    local args=(-strokewidth "$k") previous=
    for a in "$@"; do
        case $previous in
        -draw) args+=("affine $k,0,0,$k,$shift,$shift $a") ;;
        -strokewidth) args+=($((a * k))) ;;
        *) args+=("$a") ;;
        esac
        previous=$a
    done
    $im -size "${w}x${h}" xc:none "${args[@]}" -strip "PNG32:$f"
}
disabled() { # from to
    $im "$1" -channel RGB -colorspace Gray -level -60%,100% +channel -strip "PNG32:$2"
}

glyphs() { # scale suffix
    local k=$1 x=$2
    # Generate: a green arrow with a spark.
    glyph "$k" 16 17 "generate$x.png" \
        -fill '#2e9e3e' -stroke '#1d6b28' -draw "polygon 1,5 8,5 8,1 15,8 8,15 8,11 1,11" \
        -fill "$thread" -stroke none -draw "rectangle 2,14 4,16"
    # Save: a floppy disk.
    glyph "$k" 20 20 "save$x.png" \
        -fill '#2f5fb3' -stroke '#173a7a' -draw "rectangle 1,1 18,18" \
        -fill white -stroke none -draw "rectangle 4,2 15,9" \
        -fill '#c9d3e3' -draw "rectangle 6,12 14,18" -fill '#173a7a' -draw "rectangle 11,13 12,17"
    disabled "save$x.png" "save-disabled$x.png"
    # Copy: two sheets.
    glyph "$k" 20 20 "copy$x.png" \
        -fill '#f4f4f4' -stroke '#55606e' -draw "rectangle 1,1 12,14" \
        -fill white -draw "rectangle 7,5 18,18" \
        -stroke '#2f5fb3' -draw "line 9,9 16,9" -draw "line 9,12 16,12" -draw "line 9,15 14,15"
    # Clean: a red cross.
    glyph "$k" 14 15 "clean$x.png" \
        -stroke '#c0282d' -strokewidth 3 -draw "line 2,3 11,12" -draw "line 11,3 2,12"
    disabled "clean$x.png" "clean-disabled$x.png"
}
glyphs 1 ''
glyphs 2 '@2x'
