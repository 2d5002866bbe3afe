# velquor.exe: a window program (no console window) with the program's icon as its resource,
# the icon made from the pictures the build renders from the SVG.
find_program(MAGICK convert REQUIRED)
set(icon_ico ${PROJECT_BINARY_DIR}/desktop/velquor.ico)
add_custom_command(OUTPUT ${icon_ico}
    COMMAND ${MAGICK} ${icon_pngs} ${icon_ico}
    DEPENDS ${icon_pngs}
    VERBATIM)
set(icon_rc ${PROJECT_BINARY_DIR}/desktop/velquor.rc)
file(CONFIGURE OUTPUT ${icon_rc} CONTENT "1 ICON \"${icon_ico}\"\n")
add_custom_target(windows_icon DEPENDS ${icon_ico})
target_sources(velquor PRIVATE ${icon_rc})
add_dependencies(velquor windows_icon)
set_target_properties(velquor PROPERTIES WIN32_EXECUTABLE ON)
