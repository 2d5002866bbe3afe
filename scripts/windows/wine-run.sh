#!/usr/bin/env bash
# Runs a program of the Windows build under the Wine of the run (scripts/windows/wine-env.sh),
# with the Windows Qt and the MinGW runtime on its PATH: the build's emulator for its tests.
set -euo pipefail
: "${WINEPREFIX:?wine-run.sh: no Wine prefix: run through scripts/windows/test.sh}"
qt=${VELQUOR_QT_WINDOWS:-/var/cache/velquor/qt-6.4.2-mingw64}
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
windows() { printf 'Z:%s' "${1//\//\\}"; }
export WINEPATH="$(windows "$qt/bin");$(windows "$runtime");$(windows "$pthread")"
export QT_PLUGIN_PATH=$(windows "$qt/plugins")
# Qt writes its messages and its tests' results to the debugger, not to a pipe, unless told.
export QT_FORCE_STDERR_LOGGING=1
# Wine keeps the variables of the Linux Qt (QT_...) from Windows programs; WINEQT_... reach
# them as QT_....
for variable in $(compgen -e | grep '^QT_' || true); do
    export "WINE$variable=${!variable}"
done
exec "${VELQUOR_WINE:-/usr/lib/wine/wine64}" "$@"
