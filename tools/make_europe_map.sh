#!/usr/bin/env bash
# Renders Terrameter's map of Europe from the GSHHG coastlines and borders with GMT:
#
#   tools/make_europe_map.sh [OUTPUT]        default data/europe.png
#
# Lambert azimuthal equal-area, centred at 52° N, 10° E, 0.14333 pixels per km (one pixel is
# 6.9769 km): 1:27468135.5893 at 100 dpi. The region, in projected metres from the centre, is
# 703 × 623 pixels, so the centre lies 373 pixels from the left and 302 from the bottom, and the
# program places the picture's lower-left corner at 0, 0 km. Needs the Debian packages gmt,
# gmt-gshhg-low, ghostscript and imagemagick; the build and the programs need none of them.
#
# GMT fills land tile by tile, and Ghostscript's antialiasing leaves faint seams between the
# tiles; so the map is rendered without antialiasing at four times the size and averaged down.
set -euo pipefail

output=$(realpath -m "${1:-data/europe.png}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

region=-2602386.1020/2302379.1251/-2107025.7448/2239586.9671+ue
projection=a10/52/1:27468135.5893

# Colours for the control's black, instrument-style plot: a dark sea and muted land that leave
# the yellow measuring line and its readout the brightest things on the map.
sea='#0d2035'
land='#4f5a48'
coast='0.3p,#8fa9b8'
border='0.3p,#a8a290'

gmt set PS_MEDIA 7.03ix6.23i MAP_ORIGIN_X 0i MAP_ORIGIN_Y 0i GMT_VERBOSE e
gmt pscoast -Ve -P -R$region -J$projection -Dl -A50 -G$land -S$sea -W$coast -N1/$border -B+n >europe.ps
gmt psconvert europe.ps -E400 -Tg -Qg1 -Qt1
convert europe.png -filter Box -resize '703x623!' -strip "$output"
identify -format '%w x %h\n' "$output" | grep -qx '703 x 623' || { echo "map is not 703 x 623 pixels" >&2; exit 1; }
echo "wrote $output"
