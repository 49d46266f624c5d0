# How everything is compiled and linked, and the two functions that declare our targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Thin archives only list their objects, so changing one file does not rewrite a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    # With relative paths, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# -Wrestrict: GCC 12 reports every optimised `"text" + std::string` as an overlapping copy.
# -Wmissing-field-initializers: designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-restrict -Wno-missing-field-initializers -pthread -fpch-preprocess)
# The same fault of its optimiser under other names; the sanitizers check these bounds for real.
add_compile_options("$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

option(KAVRIX_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(KAVRIX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

include_directories(${PROJECT_SOURCE_DIR}/src)

# A precompiled header that many targets share. It names system headers only, so our own edits never rebuild it.
function(kavrix_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(${name} PRIVATE <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque>
        <filesystem> <functional> <list> <map> <memory> <optional> <set> <span> <stdexcept> <string> <string_view>
        <unordered_map> <unordered_set> <utility> <variant> <vector> ${ARGN})
endfunction()

kavrix_precompiled(precompiled)

# kavrix_target(<name> LIBRARY|PROGRAM [FOLDERS dir...] [SOURCES file...] [EXCEPT regex] [USES lib...] [PRECOMPILED t])
# Every .cpp file below FOLDERS belongs to the target, so adding a file needs no change to the build.
function(kavrix_target name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "LIBRARY;PROGRAM" "EXCEPT;PRECOMPILED" "FOLDERS;SOURCES;USES")
    set(sources)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    list(APPEND sources ${arg_SOURCES})
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    if(arg_LIBRARY)
        add_library(${name} STATIC ${sources})
    else()
        add_executable(${name} ${sources})
    endif()
    target_link_libraries(${name} PUBLIC ${arg_USES})
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()
