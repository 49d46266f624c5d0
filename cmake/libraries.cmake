# The installed libraries that the client stands on, as the one target `libraries`.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM REQUIRED sdl2 epoxy stb imgui freetype2 re2 luajit openal sndfile tinygltf bullet libcurl
                  libzip pugixml inih INIReader fmt libcrypto zlib)
include_directories(SYSTEM ${SYSTEM_INCLUDE_DIRS})

# LuaJIT is linked in whole: a bound call makes several calls into it, and each costs twice as much through a shared
# library. Its interface stays exported for the native Lua modules that are loaded at run time.
list(TRANSFORM SYSTEM_LIBRARIES REPLACE "^luajit-5.1$" "/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/libluajit-5.1.a")

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE ${SYSTEM_LIBRARIES} lua5.1-cjson lua5.1-lpeg lua5.1-socket ${CMAKE_DL_LIBS} m)
foreach(prefix lua_ luaL_ luaopen_ luaJIT_)
    target_link_options(libraries INTERFACE "LINKER:--export-dynamic-symbol=${prefix}*")
endforeach()

# Only the sample patch host and the tests serve HTTP; the tests' host also compresses what it sends.
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib libssl zlib)

# Lua modules that Debian does not ship: scripts can require each that is found installed, as "module=file,...".
foreach(module pb protobuf.c protobuf sproto.core sproto)
    string(REPLACE "." "/" file ${module})
    find_file(LUA_MODULE_${module} ${file}.so PATH_SUFFIXES lua/5.1
              PATHS /usr/local/lib /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
    string(APPEND optional_lua_modules "${module}=${LUA_MODULE_${module}},")
endforeach()
set_source_files_properties(src/engine/script/lua_libraries.cpp PROPERTIES
                            COMPILE_DEFINITIONS KAVRIX_OPTIONAL_LUA_MODULES="${optional_lua_modules}")
