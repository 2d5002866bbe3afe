# Writes the installed folder's desktop entry from its template, naming the program and the
# icon by their full paths in FOLDER. A package can be unpacked anywhere, so in one
# (VELQUOR_PACKAGE set) they are named by file name until install-desktop.sh registers the
# folder where it lies. Included by the install step with TEMPLATE, FOLDER and DESTINATION set.
foreach(variable TEMPLATE FOLDER DESTINATION)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "WriteDesktopEntry: ${variable} is not set")
    endif()
endforeach()
if(VELQUOR_PACKAGE)
    set(EXEC velquor)
    set(ICON velquor)
else()
    # Exec holds a quoted argument: \ " ` $ take a backslash, which the file writes doubled,
    # and % is doubled so it is not read as a field code.
    string(REGEX REPLACE [[([\"`$])]] [[\\\1]] EXEC "${FOLDER}/velquor")
    string(REPLACE [[\]] [[\\]] EXEC "${EXEC}")
    string(REPLACE "%" "%%" EXEC "\"${EXEC}\"")
    string(REPLACE [[\]] [[\\]] ICON "${FOLDER}/icons/velquor-256.png")
endif()
configure_file("${TEMPLATE}" "${DESTINATION}" @ONLY)
