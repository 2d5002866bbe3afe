# Sourced: a Wine of this run alone, in a fresh prefix in a folder of its own, with a Chinese
# locale made by localedef (without it Wine cannot name a file in Chinese, and the system code
# page is not 936). Sets WINEPREFIX and the rest; on exit its wineserver ends and the folder
# goes (the caller's EXIT trap is replaced).
wine_env_root=$(mktemp -d "${TMPDIR:-/tmp}/velquor-wine.XXXXXX")
wine_stop() { /usr/lib/wine/wineserver -k 2>/dev/null || true; }
trap 'wine_stop; rm -rf "$wine_env_root"' EXIT
echo "wine-env.sh: a fresh Wine prefix in $wine_env_root"
mkdir -p "$wine_env_root/locale"
if ! localedef -i zh_CN -f UTF-8 "$wine_env_root/locale/zh_CN.UTF-8" 2>"$wine_env_root/localedef.log" &&
    [ ! -f "$wine_env_root/locale/zh_CN.UTF-8/LC_CTYPE" ]; then
    cat "$wine_env_root/localedef.log" >&2
    echo "wine-env.sh: localedef could not make zh_CN.UTF-8 (package locales): run scripts/deps.sh" >&2
    return 1
fi
export LOCPATH=$wine_env_root/locale
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEPREFIX=$wine_env_root/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko to offer to install: the programs need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine_program=/usr/lib/wine/wine64
[ -x "$wine_program" ] || { echo "wine-env.sh: no $wine_program (package wine64): run scripts/deps.sh" >&2; return 1; }
export VELQUOR_WINE=$wine_program
if ! timeout 300 "$wine_program" wineboot --init >"$wine_env_root/wineboot.log" 2>&1; then
    tail -n 20 "$wine_env_root/wineboot.log" >&2
    echo "wine-env.sh: making the Wine prefix $WINEPREFIX failed" >&2
    return 1
fi
timeout 120 /usr/lib/wine/wineserver -w || true
