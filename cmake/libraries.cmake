# The installed libraries that the client stands on, as the one target `libraries`.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM REQUIRED sdl2 epoxy stb imgui freetype2 re2 luajit openal sndfile tinygltf bullet libcurl
                  libzip pugixml inih INIReader fmt libcrypto)
include_directories(SYSTEM ${SYSTEM_INCLUDE_DIRS})

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE ${SYSTEM_LIBRARIES} lua5.1-cjson lua5.1-lpeg lua5.1-socket)

# Only the sample patch host and the tests serve HTTP.
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib libssl)
