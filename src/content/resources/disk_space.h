// How much room there is for downloads. The host or a test may provide its own answer (see service.h); otherwise the
// file system is asked.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/service.h"

namespace kavrix {

class DiskSpace {
public:
    virtual ~DiskSpace() = default;
    virtual std::int64_t FreeSpace(const std::filesystem::path& path) const = 0;

    // The free bytes of the file system that holds `path`; -1 for an empty path or one that is not there.
    static std::int64_t GetFreeSpace(const std::filesystem::path& path) {
        if (path.empty()) return -1;
        if (const auto* provided = FindService<DiskSpace>()) return provided->FreeSpace(path);
        std::error_code error;
        const std::filesystem::space_info space = std::filesystem::space(path, error);
        return error ? -1 : static_cast<std::int64_t>(space.available);
    }
};

}  // namespace kavrix
