// Folders of files, held in memory: what the packer reads and what it makes.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kavrix::pack {

// From a relative path to the file's bytes. It is sorted, which is what makes packing repeatable.
using FileSet = std::map<std::string, std::string>;

// A fault in the sources, named with its file.
class SourceError : public std::runtime_error {
public:
    SourceError(std::string_view file, std::string_view problem)
        : std::runtime_error(std::string(file) + ": " + std::string(problem)) {}
};

// A later folder's file replaces an earlier one of the same path. Names that begin with a dot are left out.
FileSet ReadFolders(std::span<const std::filesystem::path> folders);

// Also removes the files that the previous call wrote there and that are no longer in the set, and no others.
void WriteFolder(const std::filesystem::path& folder, const FileSet& files);

// Moves the files whose paths begin with `prefix` out of the set; their paths lose the prefix.
FileSet TakeFolder(FileSet& files, std::string_view prefix);

}  // namespace kavrix::pack
