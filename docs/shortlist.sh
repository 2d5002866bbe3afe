#!/usr/bin/env bash
# Makes docs/shortlist-page.png (the first page of the pick list's PDF) and
# docs/shortlist-long.png (its long picture) from a sample list.
# Usage: docs/shortlist.sh build/ui/export/shortlist_preview
set -euo pipefail
program=$(realpath "$1")
docs=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

QT_QPA_PLATFORM=offscreen "$program" "$work"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/shortlist.pdf" "$docs/shortlist-page"
# Half the phone's width is enough to show it on the page.
convert "$work/shortlist.png" -resize 540x "$docs/shortlist-long.png"
echo "wrote $docs/shortlist-page.png and $docs/shortlist-long.png"
