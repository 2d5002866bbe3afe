# The folder of the zip, Velquor-1.0-win64/: cmake --install build-windows --prefix DIR puts the
# program's own files there (scripts/windows/build.sh adds Qt and the runtime it loads).
# The settings file lies beside velquor.exe, as on Linux.
install(TARGETS velquor DESTINATION .)
install(FILES data/myini.ini README.md DESTINATION .)
file(GLOB data_licences CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*LICENSE*.txt)
install(FILES ${data_licences} DESTINATION licences)
# Qt's own texts in Chinese, and where Qt finds them and its plugins.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/windows/qt.conf DESTINATION .)
