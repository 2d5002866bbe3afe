# GoogleTest for the Windows build: Debian's sources of it (package googletest), built with the
# tests; it names its targets GTest::gtest_main and GTest::gmock, as find_package(GTest) does.
set(googletest_source /usr/src/googletest)
if(NOT EXISTS ${googletest_source}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest sources in ${googletest_source}: run scripts/deps.sh")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(${googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
