# Flags every target of the project shares.
add_library(project_options INTERFACE)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic
    $<$<BOOL:${VELQUOR_WERROR}>:-Werror>)
target_compile_definitions(project_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS)

# The sanitised build and the fuzz build check with the same sanitizers.
if(VELQUOR_SANITIZE OR VELQUOR_FUZZ)
    set(sanitizers -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(project_options INTERFACE ${sanitizers})
    target_link_options(project_options INTERFACE ${sanitizers})
endif()

# The fuzz build: every library carries the coverage instrumentation, or the fuzzer would be
# blind inside the code it tests; the fuzz programs alone link libFuzzer's main.
if(VELQUOR_FUZZ)
    target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link)
    add_library(fuzz_options INTERFACE)
    target_link_options(fuzz_options INTERFACE -fsanitize=fuzzer)
endif()
