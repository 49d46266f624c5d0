/*
 * Lets mkdtemp pick and create a fresh folder, and ties its removal to the object's lifetime.
 */
#include "support/temp_directory.h"

#include <cstdlib>
#include <fstream>

namespace kavrix::test {

TempDirectory::TempDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "kavrix-test-XXXXXX";
    // Replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The form with an error code does not throw, which a destructor must not do.
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempDirectory::Write(const std::filesystem::path& relative, std::string_view contents) const {
    const std::filesystem::path file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed before the path is returned.
    if (!(std::ofstream(file, std::ios::binary) << contents)) throw std::runtime_error("cannot write " + file.string());
    return file;
}

}  // namespace kavrix::test
