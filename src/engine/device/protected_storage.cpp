/*
 * Seals secrets and keeps them as text in the preferences. SetString and GetString build one
 * prefixed name and use it both as the preferences key and as the label, which binds a sealed text
 * to its entry. Seal and Open each create a Cipher for a single pass, whose steps must keep their
 * order: the constructor feeds the label, Transform the secret, and a finishing call makes or
 * checks the tag. The key is shared by the whole run through PerRun.
 */
#include "engine/device/protected_storage.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "engine/base/application.h"
#include "engine/base/engine_log.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/per_run.h"
#include "engine/device/preferences.h"

namespace kavrix {
namespace {

constexpr std::size_t kKeySize = 32;
// A sealed text is the Base64 of nonce, cipher text and tag.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The cipher of the protected storage failed");
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    Require(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1);
    return bytes;
}

// A file of any length other than 32 bytes is not used as a key. The key made in its place cannot
// open texts sealed under the former one, so Open gives nothing for them.
Bytes LoadOrMakeKey(const std::filesystem::path& file) {
    using std::filesystem::perms;
    std::error_code ignored;
    if (auto stored = ReadFileBytes(file); stored && stored->size() == kKeySize) {
        // A copy or a restored backup may have widened the rights.
        std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ignored);
        return *stored;
    }
    if (std::filesystem::exists(file, ignored)) {
        EngineLog::Error(Format("{0} is damaged and is set aside", file));
        SetFileAside(file);
    }
    const Bytes key = RandomBytes(kKeySize);
    try {
        WriteFileAtomically(file, key, FileAccess::OwnerOnly);
    } catch (const std::system_error& error) {
        EngineLog::Error(Format("Secrets will last for this run only: {0}", error.what()));
    }
    return key;
}

struct StorageKey {
    StorageKey() {
        const std::filesystem::path& folder = Application::settings().dataDirectory;
        // Without a data directory the key lives only in memory, and what is sealed with it cannot
        // be opened in a later run.
        bytes = folder.empty() ? RandomBytes(kKeySize) : LoadOrMakeKey(folder / "protected.key");
    }

    Bytes bytes;
};

// One pass of the cipher over one secret.
class Cipher {
public:
    // The values are passed to OpenSSL as its direction argument, where 0 decrypts and 1 encrypts,
    // so their order must stay.
    enum Direction { Decrypt, Encrypt };

    Cipher(Direction direction, ByteView nonce, std::string_view label) {
        const Bytes& key = PerRun<StorageKey>().bytes;
        // No nonce length is given, so OpenSSL assumes GCM's default of 12 bytes; another
        // kNonceSize would have to be set on the context first.
        Require(_context && EVP_CipherInit_ex(get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data(), direction));
        // GCM takes the label as additional data, which has to come before any of the text.
        Feed(AsBytes(label), nullptr);
    }

    Bytes Transform(ByteView input) {
        Bytes output(input.size());
        Feed(input, output.data());
        return output;
    }

    Bytes FinishWithTag() {
        Bytes tag(kTagSize);
        Require(Finish() && EVP_CIPHER_CTX_ctrl(get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) > 0);
        return tag;
    }

    // The expected tag must be set before the final step, which does the comparison. Until this
    // returns true, the output of Transform is unverified and must not be handed out.
    bool FinishAndVerify(std::span<std::uint8_t> tag) {
        return EVP_CIPHER_CTX_ctrl(get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) > 0 && Finish();
    }

private:
    EVP_CIPHER_CTX* get() const { return _context.get(); }

    // Without an output the bytes are only authenticated.
    void Feed(ByteView input, std::uint8_t* output) {
        int written = 0;
        // Empty input is skipped because its output pointer may be null, which OpenSSL would take
        // to mean additional data.
        Require(input.empty() ||
                EVP_CipherUpdate(get(), output, &written, input.data(), static_cast<int>(input.size())));
    }

    bool Finish() {
        std::uint8_t rest[EVP_MAX_BLOCK_LENGTH];
        int written = 0;
        return EVP_CipherFinal_ex(get(), rest, &written) == 1;
    }

    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

std::string PreferenceKey(std::string_view key) { return "protected/" + std::string(key); }

}  // namespace

void ProtectedStorage::SetString(std::string_view key, std::string_view secret) {
    const std::string name = PreferenceKey(key);
    Preferences::SetString(name, Seal(name, secret));
}

std::optional<std::string> ProtectedStorage::GetString(std::string_view key) {
    const std::string name = PreferenceKey(key);
    // The check for the key lets an absent secret give nothing without the warning that Open logs.
    return Preferences::HasKey(name) ? Open(name, Preferences::GetString(name)) : std::nullopt;
}

void ProtectedStorage::DeleteKey(std::string_view key) { Preferences::DeleteKey(PreferenceKey(key)); }

std::string ProtectedStorage::Seal(std::string_view label, std::string_view secret) {
    // GCM must not see a nonce twice under one key, so each call draws a new one; sealing the same
    // secret again therefore gives another text.
    const Bytes nonce = RandomBytes(kNonceSize);
    Cipher cipher(Cipher::Encrypt, nonce, label);
    std::string sealed(AsText(nonce));
    sealed += AsText(cipher.Transform(AsBytes(secret)));
    sealed += AsText(cipher.FinishWithTag());
    return ToBase64(AsBytes(sealed));
}

std::optional<std::string> ProtectedStorage::Open(std::string_view label, std::string_view sealed) {
    // At least 12 + 16 = 28 bytes are needed, which is an empty secret. The check also keeps the
    // subtraction below from wrapping: 33 bytes leave 33 - 12 - 16 = 5 bytes of cipher text.
    if (auto bytes = FromBase64(sealed); bytes && bytes->size() >= kNonceSize + kTagSize) {
        const std::span parts(*bytes);
        Cipher cipher(Cipher::Decrypt, parts.first(kNonceSize), label);
        const Bytes secret = cipher.Transform(parts.subspan(kNonceSize, parts.size() - kNonceSize - kTagSize));
        if (cipher.FinishAndVerify(parts.last(kTagSize))) return std::string(AsText(secret));
    }
    EngineLog::Warning(Format("The protected value {0} cannot be opened", label));
    return std::nullopt;
}

}  // namespace kavrix
