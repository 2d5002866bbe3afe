#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows in Release into build-windows/ and packs
# build-windows/Velquor-1.0-win64.zip: one folder with velquor.exe, the Qt and MinGW runtime
# DLLs it loads and no others, its Qt plugins, Qt's Chinese texts, the starting myini.ini,
# the README and the licences of everything inside. With VELQUOR_WINDOWS_TESTS=ON the tests
# are built too, warnings as errors (scripts/windows/test.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
export VELQUOR_QT_WINDOWS=${VELQUOR_QT_WINDOWS:-/var/cache/velquor/qt-6.4.2-mingw64}
qt=$VELQUOR_QT_WINDOWS
build=${VELQUOR_WINDOWS_BUILD:-build-windows}
tests=${VELQUOR_WINDOWS_TESTS:-OFF}
jobs=${VELQUOR_JOBS:-$(nproc)}
name=Velquor-1.0-win64
fail() { echo "windows/build.sh: $*" >&2; exit 1; }

bash scripts/windows/build-qt.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/windows/mingw64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$repo/scripts/windows/wine-run.sh" \
    -DBUILD_TESTING="$tests" -DVELQUOR_WERROR="$tests" >/dev/null ||
    fail "configuring the Windows build failed"
if [ "$tests" = ON ]; then
    cmake --build "$build" -j "$jobs"
else
    cmake --build "$build" -j "$jobs" --target velquor
fi

stage=$build/package
folder=$stage/$name
rm -rf "$stage" "$build/$name.zip"
cmake --install "$build" --prefix "$folder" --strip >/dev/null
mkdir -p "$folder/platforms" "$folder/styles" "$folder/translations" "$folder/licences"
cp "$qt/plugins/platforms/qwindows.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
qm=/usr/share/qt6/translations/qtbase_zh_CN.qm
[ -f "$qm" ] || fail "no $qm (package qt6-translations-l10n): run scripts/deps.sh"
cp "$qm" "$folder/translations/"

# The DLLs the program and its plugins load, followed through the ones they load in turn,
# from Qt and the MinGW runtime; the system's own DLLs are Windows'.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p'; }
pending=("$folder/velquor.exe" "$folder/platforms/qwindows.dll" "$folder/styles/qwindowsvistastyle.dll")
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    for dll in $(imports "$file"); do
        [ -e "$folder/$dll" ] && continue
        for dir in "$qt/bin" "$runtime" "$pthread"; do
            if [ -f "$dir/$dll" ]; then
                cp "$dir/$dll" "$folder/"
                pending+=("$folder/$dll")
                break
            fi
        done
    done
done
x86_64-w64-mingw32-strip --strip-unneeded "$folder"/*.dll "$folder"/platforms/*.dll "$folder"/styles/*.dll

# The licences: Qt's (LGPL 3 and the rest its parts are under), Debian's record of Qt's
# third-party parts, and the MinGW runtime's (GCC's runtime exception, winpthreads).
cp -r "$qt/licences/." "$folder/licences/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licences/mingw-w64-gcc-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licences/mingw-w64-runtime-copyright.txt"
rm "$folder/licences/LicenseRef-Qt-Commercial.txt" # no part of the zip is under it

(cd "$stage" && zip -qr -X "../$name.zip" "$name")
echo "windows/build.sh: $build/$name.zip ($(du -k "$build/$name.zip" | cut -f1) KB)"
