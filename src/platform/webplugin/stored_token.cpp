#include "platform/webplugin/stored_token.h"

#include "engine/base/numbers.h"
#include "engine/device/preferences.h"
#include "engine/device/protected_storage.h"

namespace kavrix {

std::string StoredToken::Read(std::string_view key) {
    return ProtectedStorage::GetString(key).value_or(Preferences::GetString(key));
}

int StoredToken::ReadNumber(std::string_view key) { return ParseInteger(Read(key)).value_or(Preferences::GetInt(key)); }

void StoredToken::Write(std::string_view key, std::string_view value) {
    ProtectedStorage::SetString(key, value);
    Preferences::DeleteKey(key);
    Preferences::Save();
}

void StoredToken::Delete(std::string_view key) {
    ProtectedStorage::DeleteKey(key);
    Preferences::DeleteKey(key);
    Preferences::Save();
}

}  // namespace kavrix
