/*
 * Reads and writes whole files with POSIX calls, through a Descriptor that closes itself. Reading
 * goes through ReadFileInPieces, whose pieces ReadWhole joins into a string or Bytes. Writing
 * fills a draft beside the target and renames it into place, so a reader finds either the old
 * content or the complete new one. The last two functions move a file out of the way and check the
 * text of a path.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <random>
#include <system_error>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from programs that this process starts.
    Descriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
        : _number(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(_number);
    }

    bool isOpen() const { return _number >= 0; }
    bool Sync() const { return ::fsync(_number) == 0; }
    ssize_t Read(std::span<std::uint8_t> into) const { return ::read(_number, into.data(), into.size()); }

    // Also false when the open failed, as fstat refuses -1; ReadFileInPieces relies on that.
    bool IsRegularFile() const {
        struct stat status {};
        return ::fstat(_number, &status) == 0 && S_ISREG(status.st_mode);
    }

    bool WriteAll(ByteView bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            // The system may take only a part: after 4096 of 10000 bytes, the loop goes on with
            // the other 5904. An interrupted call is repeated.
            if (written > 0) bytes = bytes.subspan(written);
        }
        return true;
    }

private:
    int _number;
};

template <class Container>
std::optional<Container> ReadWhole(const std::filesystem::path& path) {
    Container content;
    const auto append = [&](ByteView piece) { content.insert(content.end(), piece.begin(), piece.end()); };
    // An empty file gives an empty container; nullopt means that it could not be read to its end.
    if (!ReadFileInPieces(path, append)) return std::nullopt;
    return content;
}

}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& path) { return ReadWhole<std::string>(path); }

std::optional<Bytes> ReadFileBytes(const std::filesystem::path& path) { return ReadWhole<Bytes>(path); }

bool ReadFileInPieces(const std::filesystem::path& path, const std::function<void(ByteView)>& consume) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsRegularFile()) return false;
    std::array<std::uint8_t, 64 * 1024> buffer;
    for (ssize_t size; (size = file.Read(buffer)) != 0;) {
        // The consumer may already have had pieces by the time this fails, so its result counts
        // only after true.
        if (size < 0 && errno != EINTR) return false;
        if (size > 0) consume(ByteView(buffer).first(size));
    }
    return true;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, FileAccess access) {
    WriteFileAtomically(path, AsBytes(content), access);
}

void WriteFileAtomically(const std::filesystem::path& path, ByteView content, FileAccess access) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::create_directories(folder);

    // In the target's folder, because rename cannot cross file systems.
    const std::filesystem::path draft = folder / Format(".{0:x8}.tmp", std::random_device{}());
    // O_EXCL makes the open fail if the name is taken, instead of writing into another draft. The
    // umask narrows 0666 further.
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL, access == FileAccess::OwnerOnly ? 0600 : 0666);
    // The sync comes before the rename, or a power cut could leave the new name with incomplete
    // content.
    if (!file.isOpen() || !file.WriteAll(content) || !file.Sync() || ::rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, because unlink may change errno. The draft is removed only if it was opened
        // here; otherwise the name belongs to another file.
        const int error = errno;
        if (file.isOpen()) ::unlink(draft.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
    }
    // Makes the new name outlast a power cut. Some file systems refuse this, and the file is in place either way.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void SetFileAside(const std::filesystem::path& path) {
    std::error_code ignored;
    std::string name = Format("{0}.damaged", path);
    // Looks for a free name: if "a.damaged" exists, "a" becomes "a.damaged.2". Should the rename
    // fail, the file stays where it is.
    for (int number = 2; std::filesystem::exists(name, ignored); ++number)
        name = Format("{0}.damaged.{1}", path, number);
    std::filesystem::rename(path, name, ignored);
}

bool IsSafeRelativePath(std::string_view path) {
    // Unsigned, so that the bytes of non-ASCII characters don't count as negative and thus as
    // control characters.
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
    if (path.empty() || path.starts_with('/') || std::ranges::any_of(path, forbidden)) return false;
    // The added slashes let one search find ".." at the start, in the middle and at the end:
    // "a/.." becomes "/a/../" and is refused, while "a..b" passes.
    return !Contains("/" + std::string(path) + "/", "/../");
}

}  // namespace kavrix
