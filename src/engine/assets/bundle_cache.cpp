#include "engine/assets/bundle_cache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/base/application.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/web/transfer.h"

namespace kavrix {
namespace {

namespace fs = std::filesystem;

// Where transfers are written until they have been checked. What a killed run left there goes on first use.
class Incoming {
public:
    Incoming() {
        std::error_code ignored;
        fs::remove_all(Folder(), ignored);
    }

    fs::path NewPath() { return Folder() / fmt::format("{}-{}", getpid(), ++_count); }

private:
    static fs::path Folder() { return BundleCache::directory() / "incoming"; }

    int _count = 0;
};

void ThrowIf(std::error_code error) {
    if (error) throw std::system_error(error, "Couldn't write to the bundle cache");
}

void ThrowUnless(bool succeeded) {
    if (!succeeded) ThrowIf({errno ? errno : EIO, std::generic_category()});
}

void MakeFolderOf(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    ThrowIf(error);
}

// The entry is not flushed to the disk: it is checked on every use, so a power cut costs one download at the most.
class EntryWriter : public TransferSink {
public:
    EntryWriter(fs::path incoming, fs::path entry, const Hash128& hash)
        : _incoming(std::move(incoming)), _entry(std::move(entry)), _hash(hash) {}

    ~EntryWriter() override {
        std::error_code ignored;
        fs::remove(_incoming, ignored);
    }

    void Write(ByteView piece) override {
        Open();
        ThrowUnless(piece.empty() || std::fwrite(piece.data(), 1, piece.size(), _file.get()) == piece.size());
        _hasher.Update(piece);
    }

    void Complete() override {
        Open();
        ThrowUnless(std::fclose(_file.release()) == 0);
        if (Hash128::FromDigest(_hasher.Finish()) != _hash) {
            throw std::runtime_error("The bundle's bytes do not match the manifest's hash");
        }
        std::error_code error;
        fs::remove_all(_entry.parent_path(), error);  // the versions before this one
        MakeFolderOf(_entry);
        fs::rename(_incoming, _entry, error);
        ThrowIf(error);
    }

private:
    void Open() {
        if (_file) return;
        MakeFolderOf(_incoming);
        _file.reset(std::fopen(_incoming.c_str(), "wbe"));
        ThrowUnless(_file != nullptr);
    }

    fs::path _incoming;
    fs::path _entry;
    Hash128 _hash;
    Hasher _hasher;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file{nullptr, std::fclose};
};

}  // namespace

bool BundleCache::Clear() {
    std::error_code error;
    fs::remove_all(directory(), error);
    return !error;
}

fs::path BundleCache::directory() { return fs::path(Application::temporaryCachePath()) / "bundles"; }

fs::path BundleCache::EntryPath(std::string_view bundleName, const Hash128& hash) {
    // The name comes from outside, so only its hash reaches the path.
    return directory() / Hash128::Of(AsBytes(ToLower(bundleName))).ToString() / hash.ToString();
}

std::shared_ptr<TransferSink> BundleCache::Receive(std::string_view bundleName, const Hash128& hash) {
    return std::make_shared<EntryWriter>(PerRun<Incoming>().NewPath(), EntryPath(bundleName, hash), hash);
}

}  // namespace kavrix
