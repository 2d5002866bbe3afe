# Copies the starting settings file to the program's folder unless one is there already,
# so a parent's own lists are never replaced by a build.
#   cmake -DSOURCE=<data/myini.ini> -DDESTINATION=<folder>/myini.ini -P PlaceStartingSettings.cmake
foreach(variable SOURCE DESTINATION)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "PlaceStartingSettings: ${variable} is not set")
    endif()
endforeach()
if(EXISTS "${DESTINATION}")
    message(STATUS "Keeping ${DESTINATION}")
else()
    file(COPY_FILE "${SOURCE}" "${DESTINATION}")
    message(STATUS "Placed the starting element lists at ${DESTINATION}")
endif()
