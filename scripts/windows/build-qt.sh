#!/usr/bin/env bash
# Cross-builds Qt's qtbase for 64-bit Windows from the source of Debian's own qt6-base package
# (the version of the Linux build, with Debian's patches applied by apt-get source), with
# Debian's MinGW-w64 and Debian's host Qt as the host tools. Installs into $VELQUOR_QT_WINDOWS,
# stamped with this script's checksum and the toolchain's version; does nothing when the stamp
# matches.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
prefix=${VELQUOR_QT_WINDOWS:-/var/cache/velquor/qt-6.4.2-mingw64}
version=6.4.2
jobs=${VELQUOR_JOBS:-$(nproc)}

fail() { echo "build-qt.sh: $*" >&2; exit 1; }
command -v x86_64-w64-mingw32-g++-posix >/dev/null ||
    fail "no MinGW-w64 compiler (x86_64-w64-mingw32-g++-posix): run scripts/deps.sh"
command -v moc >/dev/null || [ -x /usr/lib/qt6/libexec/moc ] ||
    fail "no host Qt tools (/usr/lib/qt6/libexec/moc): run scripts/deps.sh"

stamp="$(sha256sum "$0" "$repo/cmake/windows/mingw64.cmake" | cut -d' ' -f1 | tr '\n' ' ')"
stamp+="$(x86_64-w64-mingw32-g++-posix --version | head -n1)"
if [ -f "$prefix/velquor-stamp" ] && [ "$(cat "$prefix/velquor-stamp")" = "$stamp" ]; then
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/velquor-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The machine's own apt sources, as source entries, in an apt state folder of this build's own:
# the system's lists stay as they are and no address is written in the repository.
apt=$work/apt
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d"
touch "$apt/status"
shopt -s nullglob
for f in /etc/apt/sources.list.d/*.sources; do
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >>"$apt/sources.list.d/from-lists.list"
done
shopt -u nullglob
aptopts=(-o "Dir::State=$apt" -o "Dir::State::status=$apt/status" -o "Dir::Cache=$apt/cache"
    -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
    -o "APT::Sandbox::User=root" -o "Debug::NoLocking=1")
echo "build-qt.sh: fetching the source of Debian's qt6-base"
# An entry without sources (a vendor's binary archive) fails its part of the update only; what
# matters is that the next step finds qt6-base.
apt-get "${aptopts[@]}" -qq update >"$work/update.log" 2>&1 || cat "$work/update.log" >&2
(cd "$work" && apt-get "${aptopts[@]}" -qq source qt6-base >"$work/source.log" 2>&1) ||
    { cat "$work/source.log" >&2
      fail "apt-get source qt6-base failed: no deb-src of Debian 12 reachable, or no dpkg-dev"; }
src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n1)
[ -n "$src" ] && [ -f "$src/CMakeLists.txt" ] || fail "no unpacked qt6-base $version source in $work"

# Core, Gui, Widgets, PrintSupport and Test, the qwindows and offscreen platforms and the
# windowsvista style. The source lacks wintab.h, so no tablet events; PrintSupport needs
# Direct2D; without OpenGL the windows platform builds only without its dynamic OpenGL too.
echo "build-qt.sh: configuring qtbase $version for Windows"
cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/windows/mingw64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=ON \
    -DFEATURE_accessibility=ON -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_testlib=ON -DFEATURE_printsupport=ON -DFEATURE_style_windowsvista=ON \
    -DINPUT_openssl=no >"$work/configure.log" 2>&1 ||
    { tail -n 60 "$work/configure.log" >&2; fail "configuring qtbase failed"; }
echo "build-qt.sh: building qtbase with $jobs jobs"
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
    { grep -m 20 -B 2 -A 8 'error' "$work/build.log" >&2 || tail -n 60 "$work/build.log" >&2
      fail "building qtbase failed"; }
rm -rf "$prefix"
cmake --install "$work/build" >/dev/null || fail "installing qtbase into $prefix failed"
# Qt's licences, and Debian's record of the third-party code inside qtbase and its licences.
mkdir -p "$prefix/licences"
cp "$src"/LICENSES/*.txt "$prefix/licences/"
cp "$src/debian/copyright" "$prefix/licences/qt6-base-copyright.txt"
printf '%s' "$stamp" >"$prefix/velquor-stamp"
echo "build-qt.sh: Qt $version for Windows in $prefix"
