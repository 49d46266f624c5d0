// Secrets that outlast the run. They are kept in the preferences, encrypted and authenticated (AES-256-GCM) under a key
// in `protected.key` of the data directory, which only its owner can read. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavrix {

class ProtectedStorage {
public:
    // Its keys are apart from those of the plain preferences; `Preferences::Save` and `DeleteAll` cover both.
    static void SetString(std::string_view key, std::string_view secret);
    // Nothing when there is no such secret, or when it cannot be opened.
    static std::optional<std::string> GetString(std::string_view key);
    static void DeleteKey(std::string_view key);

    // For a secret that the caller stores itself. It opens only under the same label, so it cannot be moved to
    // another setting. A text that was altered, or sealed with a lost key, gives nothing and a warning.
    static std::string Seal(std::string_view label, std::string_view secret);
    static std::optional<std::string> Open(std::string_view label, std::string_view sealed);
};

}  // namespace kavrix
