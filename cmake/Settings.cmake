# Language, warnings, and the helpers that every folder's CMakeLists.txt uses.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(ZANDREL_LEVELS "" CACHE STRING "The levels to bake and test, such as \"1;6\"; empty for all")
option(ZANDREL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(ZANDREL_FUZZ "Build the libFuzzer targets; needs Clang" OFF)
set(ZANDREL_PACKAGES_DIR "" CACHE PATH "A build folder whose packages this build uses, baking none itself")
if(NOT ZANDREL_PACKAGES_DIR)
    set(ZANDREL_PACKAGES_DIR ${PROJECT_BINARY_DIR})
endif()
string(COMPARE EQUAL "${ZANDREL_PACKAGES_DIR}" "${PROJECT_BINARY_DIR}" ZANDREL_BAKE)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                    CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Records are filled with designated initialisers that leave the defaults out.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these two inside std::string and std::variant when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
    # A constructor's parameter may share its member's name.
    add_compile_options(-Wno-shadow -Wshadow=local)
endif()
if(ZANDREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ZANDREL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
include_directories(${PROJECT_SOURCE_DIR})

find_package(PkgConfig REQUIRED)
enable_testing()

# zandrel_library(NAME FOLDERS dir... [USES target...] [HIDES target...])
# A static library of every source in the folders. It passes on what it USES and keeps what it HIDES.
function(zandrel_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;USES;HIDES" ${ARGN})
    list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
    file(GLOB sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()
