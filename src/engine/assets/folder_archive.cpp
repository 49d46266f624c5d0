/*
 * Answers lookups by walking the disk on each call, with no index kept. FindFolders turns a
 * requested folder into its stored spellings; Find and List build on it and return sorted paths
 * relative to the root. Read joins such a path to the root again.
 */
#include "engine/assets/folder_archive.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/asset_path.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

namespace fs = std::filesystem;

// Names from outside are only ever compared with what is listed here, so none of them can lead out of the root.
template <class Iterator>
std::vector<fs::directory_entry> EntriesOf(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    // A folder that is missing or cannot be read gives an empty list instead of an exception, and
    // an error midway keeps the entries gathered so far.
    for (Iterator it(folder, error); !error && it != Iterator(); it.increment(error)) entries.push_back(*it);
    return entries;
}

bool IsFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_regular_file(error);
}

}  // namespace

std::vector<std::string> FolderArchive::FindFolders(std::string_view folder) const {
    std::vector<std::string> found{""};
    for (const std::string& segment : Split(folder, '/', EmptyParts::Skip)) {
        // Each segment swaps the candidates for their matching children: where a disk holds both
        // "UI" and "ui", the segment "Ui" turns "" into "UI/" and "ui/". A file that matches gets
        // in too, but listing it yields nothing.
        for (const std::string& parent : std::exchange(found, {})) {
            for (const auto& entry : EntriesOf<fs::directory_iterator>(_root / parent)) {
                const std::string name = entry.path().filename();
                if (EqualsIgnoreCase(name, segment)) found.push_back(parent + name + '/');
            }
        }
    }
    return found;
}

std::vector<std::string> FolderArchive::Find(std::string_view name) const {
    const std::string wanted = ToLower(FileNameOf(name));
    std::vector<std::string> files;
    // Relies on ToLower keeping the length: for "ui/Hero", 7 - 4 characters leave the folder
    // "ui/".
    for (const std::string& folder : FindFolders(name.substr(0, name.size() - wanted.size()))) {
        for (const auto& entry : EntriesOf<fs::directory_iterator>(_root / folder)) {
            const std::string file = entry.path().filename();
            if (!StartsWithIgnoreCase(file, wanted) || !IsFile(entry)) continue;
            if (std::ranges::count(NamesOfAssetFile(file), wanted) > 0) files.push_back(folder + file);
        }
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> FolderArchive::List(std::string_view folder) const {
    std::vector<std::string> files;
    for (const std::string& found : FindFolders(folder)) {
        for (const auto& entry : EntriesOf<fs::recursive_directory_iterator>(_root / found)) {
            if (IsFile(entry)) files.push_back(entry.path().lexically_relative(_root));
        }
    }
    std::ranges::sort(files);
    return files;
}

Bytes FolderArchive::Read(const std::string& path) const {
    auto bytes = ReadFileBytes(_root / path);
    if (!bytes) throw std::runtime_error("the file cannot be read");
    return std::move(*bytes);
}

}  // namespace kavrix
