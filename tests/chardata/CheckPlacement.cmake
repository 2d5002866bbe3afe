# Runs the placement script twice around a change to the placed file: the first run
# copies the starting file, the second must keep the changed one.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(placed "${WORK}/myini.ini")

function(place)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DDESTINATION=${placed} -P ${SCRIPT}
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the placement script failed: ${result}")
    endif()
endfunction()

function(expect_same_bytes file expected what)
    file(READ "${file}" actual HEX)
    file(READ "${expected}" wanted HEX)
    if(NOT actual STREQUAL wanted)
        message(FATAL_ERROR "${what}")
    endif()
endfunction()

place()
expect_same_bytes("${placed}" "${SOURCE}" "the first build did not place the starting file")

set(parents "${WORK}/parents.ini")
file(WRITE "${parents}" "[parent]\nown=lists\n")
file(COPY_FILE "${parents}" "${placed}")
place()
expect_same_bytes("${placed}" "${parents}" "a later build overwrote the existing myini.ini")
message(STATUS "placed once, then kept")
