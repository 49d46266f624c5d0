// The bundles that this device has received, by hash, under the application's cache folder. It keeps the latest version
// of each bundle, and nothing enters it unchecked.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/base/hash.h"

namespace kavrix {

class TransferSink;

class BundleCache {
public:
    // Empties the cache; bundles that are open stay readable. False when something could not be removed.
    static bool Clear();

    static std::filesystem::path directory();
    // Where this version is kept, if it is.
    static std::filesystem::path EntryPath(std::string_view bundleName, const Hash128& hash);

    // Takes a bundle's bytes. They become the entry only if they have this hash; otherwise the sink fails.
    static std::shared_ptr<TransferSink> Receive(std::string_view bundleName, const Hash128& hash);
};

}  // namespace kavrix
