/*
 * Moves folders between the disk and memory, with paths relative to the folder and '/' between
 * their parts. WriteFolder leaves a list of its files in the target, which its next call reads to
 * find the outdated ones.
 */
#include "pack/file_set.h"

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace kavrix::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kWrittenList = ".packed";

void ReadFolder(const fs::path& folder, const std::string& prefix, FileSet& files) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.starts_with('.')) continue;
        if (entry.is_directory()) {
            ReadFolder(entry.path(), prefix + name + '/', files);
            continue;
        }
        auto content = ReadFileText(entry.path());
        if (!content) throw SourceError(entry.path().string(), "the file cannot be read");
        files[prefix + name] = std::move(*content);
    }
}

// Climbs from "a/b/c.txt" to "a/b" and "a", and stops at the first folder that is not empty, as
// its removal fails. The root itself stays, since the path is empty by then.
void RemoveWithEmptyFolders(const fs::path& root, fs::path file) {
    std::error_code notEmpty;
    while (!file.empty() && fs::remove(root / file, notEmpty)) file = file.parent_path();
}

}  // namespace

FileSet ReadFolders(std::span<const fs::path> folders) {
    FileSet files;
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder)) throw SourceError(folder.string(), "there is no such folder");
        ReadFolder(folder, "", files);
    }
    return files;
}

void WriteFolder(const fs::path& folder, const FileSet& files) {
    for (const std::string& old : SplitLines(ReadFileText(folder / kWrittenList).value_or(""))) {
        // The list is an ordinary file that may have been edited, so an entry must not lead out of
        // the folder.
        if (!files.contains(old) && IsSafeRelativePath(old)) RemoveWithEmptyFolders(folder, old);
    }
    std::string list;
    for (const auto& [path, content] : files) list += path + '\n';
    // The list goes first, so that files written before a failure are still known to the next
    // call.
    WriteFileAtomically(folder / kWrittenList, list);
    for (const auto& [path, content] : files) {
        if (ReadFileText(folder / path) != content) WriteFileAtomically(folder / path, content);
    }
}

FileSet TakeFolder(FileSet& files, std::string_view prefix) {
    FileSet taken;
    auto it = files.lower_bound(std::string(prefix));
    while (it != files.end() && it->first.starts_with(prefix)) {
        // The iterator moves on before its element leaves the map. Extracting lets the key change
        // without copying the content.
        auto file = files.extract(it++);
        file.key().erase(0, prefix.size());
        taken.insert(std::move(file));
    }
    return taken;
}

}  // namespace kavrix::pack
