#!/usr/bin/env bash
# Remakes docs/windows-wine.png: the zip's end-to-end check under a Wine of its own, which saves
# the window once its names are in the pick list. After scripts/windows/build.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows/wine-env.sh
bash tests/windows/zip_round_trip.sh build-windows/Velquor-1.0-win64.zip docs/windows-wine.png
