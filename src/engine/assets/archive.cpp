#include "engine/assets/archive.h"

#include "engine/base/text.h"

namespace kavrix {

std::optional<std::string> Archive::FindFile(std::string_view path) const {
    for (std::string& file : Find(path)) {
        if (EqualsIgnoreCase(file, path)) return std::move(file);
    }
    return std::nullopt;
}

}  // namespace kavrix
