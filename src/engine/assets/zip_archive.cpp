#include "engine/assets/zip_archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/assets/asset_path.h"
#include "engine/base/scope_exit.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// The archive is locked for one piece at a time, so a large file on a worker does not hold up a small one in the frame.
constexpr std::uint64_t kPieceSize = 256 * 1024;

// The library says "No such file" also of an index whose entry gives 4 GiB as its size or its place, the mark of a
// figure that only a record of 64 bits holds, and that has no such record.
std::string OpenError(zip_error_t& error, bool isThere) {
    if (isThere && zip_error_code_zip(&error) == ZIP_ER_NOENT) {
        return "the index is damaged: an entry states 4 GiB, and has no 64-bit record of its true size or place";
    }
    return zip_error_strerror(&error);
}

// `makeSource` is given the error record to fill; `isThere` tells a missing file from a damaged one.
template <class MakeSource, class IsThere>
zip* Open(MakeSource makeSource, IsThere isThere) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit endError([&] { zip_error_fini(&error); });
    zip_source_t* source = makeSource(&error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (archive) return archive;
    zip_source_free(source);
    throw std::runtime_error(OpenError(error, isThere()));
}

}  // namespace

void ZipArchive::Discard::operator()(zip* archive) const { zip_discard(archive); }

ZipArchive::ZipArchive(const std::filesystem::path& file)
    : _zip(Open([&](zip_error_t* error) { return zip_source_file_create(file.c_str(), 0, -1, error); },
                [&] {
                    std::error_code unknown;
                    return std::filesystem::exists(file, unknown);
                })) {
    ReadIndex(kUnbounded);
}

ZipArchive::ZipArchive(Bytes content, std::uint64_t largestUnpacked)
    : _content(std::move(content)),
      _zip(Open(
          [this](zip_error_t* error) { return zip_source_buffer_create(_content.data(), _content.size(), 0, error); },
          [] { return true; })) {
    ReadIndex(largestUnpacked);
}

// A read never yields more than the stated size, so the stated sizes bound what the files unpack to.
void ZipArchive::ReadIndex(std::uint64_t largestUnpacked) {
    const zip_int64_t count = zip_get_num_entries(_zip.get(), 0);
    std::uint64_t unpacked = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t entry;
        if (zip_stat_index(_zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &entry) != 0) {
            throw std::runtime_error(zip_strerror(_zip.get()));
        }
        if (entry.size > largestUnpacked - unpacked) {
            throw std::runtime_error(fmt::format("its files unpack to more than {} bytes; {} alone has {}",
                                                 largestUnpacked, entry.name, entry.size));
        }
        unpacked += entry.size;
        if (!FileNameOf(entry.name).empty()) _entries.try_emplace(entry.name, Entry{entry.index, entry.size});
    }
    // Whole paths first, so that "hero" means "hero.png" before it means "faces/hero.png".
    for (const auto& [path, entry] : _entries) {
        for (const std::string& name : NamesOfAssetFile(path)) _filesByName[name].push_back(path);
    }
    for (const auto& [path, entry] : _entries) {
        if (!Contains(path, "/")) continue;
        for (const std::string& name : NamesOfAssetFile(FileNameOf(path))) _filesByName[name].push_back(path);
    }
}

std::vector<std::string> ZipArchive::Find(std::string_view name) const {
    const auto found = _filesByName.find(ToLower(name));
    return found == _filesByName.end() ? std::vector<std::string>{} : found->second;
}

std::vector<std::string> ZipArchive::List(std::string_view folder) const {
    const std::string prefix = folder.empty() ? "" : std::string(WithoutSuffix(folder, "/")) + '/';
    std::vector<std::string> files;
    for (const auto& [path, entry] : _entries) {
        if (StartsWithIgnoreCase(path, prefix)) files.push_back(path);
    }
    return files;
}

Bytes ZipArchive::Read(const std::string& path) const {
    const auto found = _entries.find(path);
    if (found == _entries.end()) throw std::runtime_error("the file is missing");
    const auto [index, size] = found->second;
    if (size > kLargestFile) throw std::runtime_error("the file is too large");

    std::unique_lock lock(_zipMutex);
    zip_file_t* file = zip_fopen_index(_zip.get(), index, 0);
    if (!file) throw std::runtime_error(zip_strerror(_zip.get()));
    lock.unlock();
    const ScopeExit close([&] {
        std::scoped_lock closing(_zipMutex);
        zip_fclose(file);
    });

    // The stated size is not trusted with memory. Asking for one byte more meets the end, where the checksum is tested.
    Bytes bytes;
    while (bytes.size() <= size) {
        const std::size_t start = bytes.size();
        bytes.resize(start + std::min(kPieceSize, size + 1 - start));
        std::scoped_lock reading(_zipMutex);
        const zip_int64_t count = zip_fread(file, bytes.data() + start, bytes.size() - start);
        if (count < 0) throw std::runtime_error(zip_file_strerror(file));
        bytes.resize(start + static_cast<std::size_t>(count));
        if (count == 0) break;
    }
    if (bytes.size() != size) throw std::runtime_error("the file does not have its stated size");
    return bytes;
}

}  // namespace kavrix
