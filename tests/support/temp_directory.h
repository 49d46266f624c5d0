// A folder of a test's own, removed with everything in it.
#pragma once

#include <filesystem>
#include <string_view>

namespace kavrix::test {

class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return _path / relative; }
    // Makes the folders on the way; answers the file's full path.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view contents) const;

private:
    std::filesystem::path _path;
};

}  // namespace kavrix::test
