// Where the files of a bundle or of the built-in resources are kept. Names match in any case; the paths that are
// answered are the stored ones. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"

namespace kavrix {

class Archive {
public:
    virtual ~Archive() = default;

    // The files that answer to a name (see asset_path.h), the best match first.
    virtual std::vector<std::string> Find(std::string_view name) const = 0;
    // Every file below a folder ("" for all), in sorted order.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
    // Throws when the file is missing or damaged.
    virtual Bytes Read(const std::string& path) const = 0;

    // The file of exactly this path.
    std::optional<std::string> FindFile(std::string_view path) const;
};

}  // namespace kavrix
