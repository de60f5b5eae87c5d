set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release or Debug" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Without contraction, the same script and seed give the same game on every machine.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# The fuzzers are built by clang, which warns of other things than the g++ that the game is held to.
option(FORTSACK_FUZZ "Build the fuzzers of the stored-file readers, with clang" OFF)
if(FORTSACK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-Werror)
endif()
# g++ 12 sees overlaps that aren't there in std::string concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Address and undefined-behaviour checks, for the builds that run the whole game under them. Any report ends
# the program, so that a test fails on it.
option(FORTSACK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(FORTSACK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # The checks' extra code makes g++ 12 warn of values it can no longer prove set; they are set.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
