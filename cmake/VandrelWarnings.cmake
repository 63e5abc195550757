# Compiler warnings and sanitizers shared by every target of the project.

add_library(vandrel_warnings INTERFACE)
target_compile_options(vandrel_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wformat=2
    $<$<BOOL:${VANDREL_WERROR}>:-Werror>)

# Sized deallocation has been the language's since C++14 and GCC's default;
# clang 14 still leaves it off. On with both, the two compilers build the same
# program, and a replaced operator delete sees the sizes either way.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsized-deallocation)
endif()

if(VANDREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Fuzzing instruments every library the fuzzers call, so coverage guides them
# through the real readers and the sanitizers watch every byte they touch;
# the fuzzers alone link libFuzzer's driver.
if(VANDREL_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VANDREL_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
