// How much room there is for downloads.
#pragma once

#include <cstdint>
#include <filesystem>

namespace kavrix {

struct DiskSpace {
    // The free bytes of the file system that holds `path`; -1 for an empty path or one that is not there.
    static std::int64_t GetFreeSpace(const std::filesystem::path& path) {
        std::error_code error;
        const std::filesystem::space_info space = std::filesystem::space(path, error);
        return error ? -1 : static_cast<std::int64_t>(space.available);
    }
};

}  // namespace kavrix
