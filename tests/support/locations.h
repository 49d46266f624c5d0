// Where this build's sources and programs are.
#pragma once

#include <filesystem>

namespace kavrix::test {

std::filesystem::path SourceDirectory();
std::filesystem::path ProgramDirectory();

}  // namespace kavrix::test
