# Turns the built-in shaders into a source file of `target`. Adding or changing one needs no change to the build.
# A line `@include NAME.inc` in a built-in shader stands for that file of the folder, which is how the shaders share
# a part that is the same in several; content shaders have no such line.
function(kavrix_embed_shaders target folder)
    file(GLOB shaders CONFIGURE_DEPENDS ${folder}/*.glsl)
    file(GLOB parts CONFIGURE_DEPENDS ${folder}/*.inc)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders} ${parts})

    set(texts "")
    foreach(shader IN LISTS shaders)
        file(READ ${shader} text)
        string(REGEX MATCHALL "@include [A-Za-z0-9_]+\\.inc\n" includes "${text}")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "@include (.*)\n" "\\1" part "${include}")
            if(NOT EXISTS ${folder}/${part})
                message(FATAL_ERROR "${shader} includes ${part}, which is not in ${folder}")
            endif()
            file(READ ${folder}/${part} included)
            string(REPLACE "${include}" "${included}" text "${text}")
        endforeach()
        string(APPEND texts "R\"glsl(${text})glsl\",\n")
    endforeach()
    file(READ ${folder}/prelude.inc prelude)

    set(source ${PROJECT_BINARY_DIR}/built_in_shaders.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "engine/render/built_in_shaders.h"

std::span<const std::string_view> kavrix::BuiltInShaderTexts() {
    static constexpr std::string_view kTexts[] = {@texts@};
    return kTexts;
}

std::string_view kavrix::ShaderPrelude() { return R"glsl(@prelude@)glsl"; }
]])
    target_sources(${target} PRIVATE ${source})
endfunction()
