// A plain folder of the application as an archive. Its files answer to their paths only.
#pragma once

#include <filesystem>

#include "engine/assets/archive.h"

namespace kavrix {

class FolderArchive : public Archive {
public:
    explicit FolderArchive(std::filesystem::path root) : _root(std::move(root)) {}

    std::vector<std::string> Find(std::string_view name) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    Bytes Read(const std::string& path) const override;

private:
    // The stored spellings of a folder's path, each ending in '/' unless it is the root.
    std::vector<std::string> FindFolders(std::string_view folder) const;

    std::filesystem::path _root;
};

}  // namespace kavrix
