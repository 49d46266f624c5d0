/*
 * Builds a zip archive in memory with libzip and answers its bytes. WriteBundle adds the index
 * first and then the files in the order of their paths, with a fixed date, so that the clock
 * leaves no trace. Adding a file only registers its content; zip_close does the writing, and
 * ReadBack then copies the result out of the buffer.
 */
#include "pack/bundle_writer.h"

#include <zip.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/base/text.h"

namespace kavrix::pack {
namespace {

// The first day that the format can name: 1 January 1980.
constexpr zip_uint16_t kFixedDate = (1 << 5) | 1;
constexpr zip_uint32_t kDeflateLevel = 6;
// These formats are compressed already, so their files are stored as they are.
constexpr std::array kCompressedExtensions{".png", ".jpg", ".jpeg", ".ogg"};

void Require(bool succeeded, const char* reason) {
    if (!succeeded) throw std::runtime_error(std::string("cannot write a bundle: ") + reason);
}

// `content` must live until the archive is closed.
void AddFile(zip* archive, const std::string& path, const std::string& content) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t added = source ? zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // A successful add hands the source over to the archive; after a failed one it still belongs
    // to this function.
    if (added < 0) zip_source_free(source);
    Require(added >= 0, zip_strerror(archive));

    const auto index = static_cast<zip_uint64_t>(added);
    const bool compressed =
        std::ranges::any_of(kCompressedExtensions, [&](auto end) { return EndsWithIgnoreCase(path, end); });
    zip_set_file_compression(archive, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, kDeflateLevel);
    zip_file_set_dostime(archive, index, 0, kFixedDate, 0);
}

std::string ReadBack(zip_source_t* buffer) {
    zip_stat_t status;
    Require(zip_source_stat(buffer, &status) == 0 && zip_source_open(buffer) == 0, "its buffer cannot be opened");
    std::string bytes(status.size, '\0');
    const zip_int64_t count = zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    Require(count == std::ssize(bytes), "its buffer cannot be read");
    return bytes;
}

}  // namespace

std::string WriteBundle(const BundleIndex& index, const FileSet& files) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip, void (*)(zip*)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                 zip_discard);
    Require(archive != nullptr, "out of memory");
    zip_source_keep(buffer.get());  // the archive has taken the first reference

    // Needs a name of its own, since a temporary would be gone before zip_close reads it.
    const std::string indexText = index.ToText();
    AddFile(archive.get(), BundleIndex::kFileName, indexText);
    for (const auto& [path, content] : files) AddFile(archive.get(), path, content);

    // The error text may be asked for only on failure, while the archive still exists; success has
    // freed it. After a failure the archive is still owned here and gets discarded.
    if (zip_close(archive.get()) != 0) Require(false, zip_strerror(archive.get()));
    std::ignore = archive.release();  // closing has freed it
    return ReadBack(buffer.get());
}

}  // namespace kavrix::pack
