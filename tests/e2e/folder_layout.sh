# Sourced by the install tests: the files of the installed folder, one path a line, sorted.
# folder_layout SOURCE_DIR: what the folder holds, the licences being those of the data folder.
folder_layout() {
    {
        printf '%s\n' README.md install-desktop.sh myini.ini velquor velquor.desktop \
            icons/velquor.svg icons/velquor-48.png icons/velquor-128.png icons/velquor-256.png
        (cd "$1" && ls data/*LICENSE*.txt docs/*.png) | sed 's|^data/||'
    } | LC_ALL=C sort
}
