// Runs one Lua file in an engine without a window or a start scene, on the real clock, with every class bound.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kavrix {

// Returns when the file's coroutine has ended or the script has quit the application. Throws its error.
// Modules are looked for beside the file.
void RunScript(const std::filesystem::path& file, const std::vector<std::string>& arguments);

}  // namespace kavrix
