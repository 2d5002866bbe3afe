# Flags every target of the project shares.
add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic
    $<$<BOOL:${VELQUOR_WERROR}>:-Werror>)
target_compile_definitions(project_options INTERFACE
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_KEYWORDS)

if(VELQUOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_compile_options(project_options INTERFACE ${sanitizers})
    target_link_options(project_options INTERFACE ${sanitizers})
endif()

# The fuzz build: every library carries the coverage instrumentation, or the fuzzer would be
# blind inside the code it tests; the fuzz programs alone link libFuzzer's main.
if(VELQUOR_FUZZ)
    set(fuzz_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link ${fuzz_sanitizers})
    target_link_options(project_options INTERFACE ${fuzz_sanitizers})
    add_library(fuzz_options INTERFACE)
    target_link_options(fuzz_options INTERFACE -fsanitize=fuzzer)
endif()
