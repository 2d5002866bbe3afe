#!/usr/bin/env bash
# The Windows part of the test command: builds the Windows tree with its tests and the zip,
# then runs under Wine, in a prefix made for this run, the GoogleTest suites and the Qt Tests
# (offscreen), and the end-to-end check of velquor.exe from the unpacked zip under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."
export VELQUOR_WINDOWS_BUILD=${VELQUOR_WINDOWS_BUILD:-build-windows}
VELQUOR_WINDOWS_TESTS=ON bash scripts/windows/build.sh

source scripts/windows/wine-env.sh
# Offscreen, Qt finds fonts in a folder of files, not through Windows: the Noto CJK faces.
export QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=/usr/share/fonts/opentype/noto
ctest --test-dir "$VELQUOR_WINDOWS_BUILD" --output-on-failure --timeout 1800 -j "${VELQUOR_JOBS:-2}"
unset QT_QPA_PLATFORM QT_QPA_FONTDIR
timeout 600 bash tests/windows/zip_round_trip.sh "$VELQUOR_WINDOWS_BUILD/Velquor-1.0-win64.zip" ||
    { echo "windows/test.sh: the end-to-end check of the zip under Wine failed" >&2; exit 1; }
