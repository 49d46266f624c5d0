// The files of engine/render/shaders/, which the build embeds (cmake/embed_shaders.cmake).
#pragma once

#include <span>
#include <string_view>

namespace kavrix {

std::span<const std::string_view> BuiltInShaderTexts();
std::string_view ShaderPrelude();

}  // namespace kavrix
