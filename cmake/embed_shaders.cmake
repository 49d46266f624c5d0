# Turns the built-in shaders into a source file of `target`. Adding or changing one needs no change to the build.
function(kavrix_embed_shaders target folder)
    file(GLOB shaders CONFIGURE_DEPENDS ${folder}/*.glsl)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders} ${folder}/prelude.inc)

    set(texts "")
    foreach(shader IN LISTS shaders)
        file(READ ${shader} text)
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
