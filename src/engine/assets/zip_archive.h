// A ZIP file as an archive. Opening it reads only its index, and it stays readable when the file is removed. Its files
// answer to their paths and to their names alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/assets/archive.h"

struct zip;

namespace kavrix {

class ZipArchive : public Archive {
public:
    static constexpr std::uint64_t kLargestFile = 512 << 20;
    static constexpr std::uint64_t kUnbounded = std::numeric_limits<std::uint64_t>::max();

    // Both throw when the data is no ZIP file. The second also throws when its files would unpack to more than
    // `largestUnpacked` bytes together, for data that nothing vouches for.
    explicit ZipArchive(const std::filesystem::path& file);
    explicit ZipArchive(Bytes content, std::uint64_t largestUnpacked = kUnbounded);

    std::vector<std::string> Find(std::string_view name) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    Bytes Read(const std::string& path) const override;

private:
    struct Entry {
        std::uint64_t index;
        std::uint64_t size;
    };
    struct Discard {
        void operator()(zip* archive) const;
    };

    void ReadIndex(std::uint64_t largestUnpacked);

    Bytes _content;
    std::unique_ptr<zip, Discard> _zip;
    mutable std::mutex _zipMutex;
    std::map<std::string, Entry> _entries;
    std::unordered_map<std::string, std::vector<std::string>> _filesByName;
};

}  // namespace kavrix
