#!/usr/bin/env bash
# Writes data/fonts/name_characters.txt: the characters that both faces the game draws text with
# (DejaVu Sans and DejaVu Sans Bold, from fonts-dejavu-core) hold a glyph for, as ranges of code
# points. The game server lets player names hold only these; the game's tests check that the
# installed faces still draw every one. Run it again after the font package changes.
set -euo pipefail
fonts=${1:-/usr/share/fonts/truetype/dejavu}
out="$(cd "$(dirname "$0")/.." && pwd)/data/fonts/name_characters.txt"

# Every code point a face covers, one decimal number a line, in order.
points() {
  fc-query -f '%{charset}\n' "$1" | tr ' ' '\n' | awk -F- '
    function hex(text,   i, n) {
      n = 0
      for (i = 1; i <= length(text); ++i) n = n * 16 + index("0123456789abcdef", substr(tolower(text), i, 1)) - 1
      return n
    }
    NF { first = hex($1); last = (NF > 1) ? hex($2) : first; for (c = first; c <= last; ++c) print c }'
}

{
  echo "# The characters both DejaVu Sans faces the game draws text with hold a glyph for: ranges"
  echo "# of code points in hexadecimal, \"first-last\" or one point alone, one a line."
  echo "# Made by tools/name-characters.sh from fonts-dejavu-core; edit by running it again."
  comm -12 <(points "$fonts/DejaVuSans.ttf" | sort) <(points "$fonts/DejaVuSans-Bold.ttf" | sort) |
    sort -n | awk '
      function flush() {
        if (first == "") return
        if (first == last) printf "%04X\n", first; else printf "%04X-%04X\n", first, last
      }
      { if (first != "" && $1 == last + 1) { last = $1; next } flush(); first = $1; last = $1 }
      END { flush() }'
} >"$out"
echo "wrote $out"
