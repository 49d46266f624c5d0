/*
 * Keeps a map of sealed texts in memory and mirrors it in a JSON file. The constructor loads the
 * file, Set seals one text and rewrites the whole file, and Get opens one text on demand under the
 * label it was sealed with.
 */
#include "desktop/services/sealed_store.h"

#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/engine_log.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/device/protected_storage.h"
#include "platform/json_data.h"

namespace kavrix {

SealedStore::SealedStore(std::string fileName) : _name(std::move(fileName)) {
    const auto& folder = Application::settings().dataDirectory;
    // _file stays empty here, and Set takes that as the sign to write nothing.
    if (folder.empty()) return;
    _file = folder / _name;
    Load();
}

void SealedStore::Load() {
    std::error_code ignored;
    if (!is_regular_file(_file, ignored)) return;
    try {
        for (const auto& [key, sealed] : JsonData::Parse(ReadFileText(_file).value_or("")).Members()) {
            _sealed[key] = sealed.AsText();
        }
    } catch (const std::exception& error) {
        EngineLog::Error(Format("{0} is damaged and is set aside: {1}", _name, error.what()));
        // The error code keeps a failed rename from throwing out of the constructor.
        std::filesystem::rename(_file, _file.string() + ".damaged", ignored);
    }
}

std::optional<std::string> SealedStore::Get(const std::string& key) const {
    const auto found = _sealed.find(ToBase64(AsBytes(key)));
    if (found == _sealed.end()) return std::nullopt;
    return ProtectedStorage::Open(LabelOf(key), found->second);
}

void SealedStore::Set(const std::string& key, const std::string& value) {
    // The change is made in a copy, which replaces the map only after the write has succeeded.
    auto changed = _sealed;
    changed[ToBase64(AsBytes(key))] = ProtectedStorage::Seal(LabelOf(key), value);
    if (!_file.empty()) WriteFileAtomically(_file, nlohmann::json(changed).dump(2), FileAccess::OwnerOnly);
    _sealed = std::move(changed);
}

}  // namespace kavrix
