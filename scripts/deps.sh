#!/usr/bin/env bash
# Installs everything the program, its tests and its tools need, from Debian 12's packages.
# espeak-ng reads names aloud (a program of its own, run by 朗读); poppler-utils reads the
# exported PDF's text back in the tests and makes the README's picture of a page. The Windows
# build: MinGW-w64 (posix threads), GoogleTest's sources to build for it, dpkg-dev for the
# source of Qt (apt-get source), Wine and a Chinese locale for its tests, zip for the zip,
# xclip for the clipboard its end-to-end check pastes from.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
packages=(
    g++ clang libclang-rt-14-dev cmake ninja-build make pkg-config
    qt6-base-dev libgl-dev qt6-qpa-plugins qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-cjk fontconfig
    xvfb xauth xdotool x11-utils imagemagick librsvg2-bin desktop-file-utils libglib2.0-bin
    unicode-data rime-data-pinyin-simp opencc python3 python3-ephem tzdata util-linux procps
    ca-certificates git espeak-ng poppler-utils
    g++-mingw-w64-x86-64-posix googletest wine wine64 locales dpkg-dev xz-utils zip unzip xclip
)
# npm fetches the classics for their generator's test, and lunar-javascript, which node runs
# to check the calendar against. A machine may already have Node.js with its own npm, which
# Debian's npm package would conflict with.
command -v npm >/dev/null || packages+=(nodejs npm)
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
