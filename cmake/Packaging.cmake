# The portable folder: cmake --install build --prefix DIR, or as an archive of it with
# cpack -G TGZ. Everything lies at the top of DIR beside the program, which keeps its settings
# there too; Qt and the fonts come from the system's packages.
install(TARGETS velquor DESTINATION .)
install(CODE "
    set(SOURCE [[${PROJECT_SOURCE_DIR}/data/myini.ini]])
    set(DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/myini.ini\")
    include([[${PROJECT_SOURCE_DIR}/cmake/PlaceStartingSettings.cmake]])
")
# The entry names the folder it is installed to, not the staging folder of DESTDIR.
install(CODE "
    set(TEMPLATE [[${PROJECT_SOURCE_DIR}/desktop/velquor.desktop.in]])
    set(FOLDER \"\${CMAKE_INSTALL_PREFIX}\")
    set(DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/velquor.desktop\")
    include([[${PROJECT_SOURCE_DIR}/cmake/WriteDesktopEntry.cmake]])
")
install(PROGRAMS scripts/install-desktop.sh DESTINATION .)
install(FILES desktop/velquor.svg ${icon_pngs} DESTINATION icons)
# The licences of the data compiled in, whichever the data folder holds.
file(GLOB data_licences CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*LICENSE*.txt)
install(FILES README.md ${data_licences} DESTINATION .)
install(DIRECTORY docs/ DESTINATION docs FILES_MATCHING PATTERN *.png)

set(CPACK_PACKAGE_NAME Velquor)
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_GENERATOR TGZ)
set(CPACK_CUSTOM_INSTALL_VARIABLES VELQUOR_PACKAGE=ON)
include(CPack)
