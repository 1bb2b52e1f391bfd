#!/usr/bin/env bash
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

# Logos: icon, name and a line under it on a pale gradient.
logo() { # width height iconSize pointSize tagSize file
    local w=$1 h=$2 is=$3 ps=$4 ts=$5 f=$6
    local pad=$(((h - is) / 2))
    $im -size "${w}x${h}" gradient:'#ffffff-#d6e6f5' \
        \( icon48.png -resize "${is}x${is}" \) -geometry "+${pad}+${pad}" -composite \
        -font "$font" -fill "$navy" -pointsize "$ps" \
        -annotate "+$((pad * 2 + is))+$((h / 2 + ps / 4))" 'Verbaloom' \
        -font DejaVu-Sans -fill "$teal" -pointsize "$ts" \
        -annotate "+$((pad * 2 + is + 2))+$((h - pad))" 'words that belong together' \
        -quality 92 -strip "$f"
}
logo 195 53 45 20 8 logo-small.jpg
logo 442 120 100 46 15 logo-large.jpg

glyph() { # width height file draw-args...
    local w=$1 h=$2 f=$3
    shift 3
    $im -size "${w}x${h}" xc:none "$@" -strip "PNG32:$f"
}
disabled() { # from to
    $im "$1" -channel RGB -colorspace Gray -level -60%,100% +channel -strip "PNG32:$2"
}

# Generate: a green arrow with a spark.
glyph 16 17 generate.png \
    -fill '#2e9e3e' -stroke '#1d6b28' -draw "polygon 1,5 8,5 8,1 15,8 8,15 8,11 1,11" \
    -fill "$thread" -stroke none -draw "rectangle 2,14 4,16"
# Save: a floppy disk.
glyph 20 20 save.png \
    -fill '#2f5fb3' -stroke '#173a7a' -draw "rectangle 1,1 18,18" \
    -fill white -stroke none -draw "rectangle 4,2 15,9" \
    -fill '#c9d3e3' -draw "rectangle 6,12 14,18" -fill '#173a7a' -draw "rectangle 11,13 12,17"
disabled save.png save-disabled.png
# Copy: two sheets.
glyph 20 20 copy.png \
    -fill '#f4f4f4' -stroke '#55606e' -draw "rectangle 1,1 12,14" \
    -fill white -draw "rectangle 7,5 18,18" \
    -stroke '#2f5fb3' -draw "line 9,9 16,9" -draw "line 9,12 16,12" -draw "line 9,15 14,15"
# Clean: a red cross.
glyph 14 15 clean.png \
    -stroke '#c0282d' -strokewidth 3 -draw "line 2,3 11,12" -draw "line 11,3 2,12"
disabled clean.png clean-disabled.png
