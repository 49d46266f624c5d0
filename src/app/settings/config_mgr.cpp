/*
 * Turns a setting's number or name into a prefixed key and reads or writes it in Preferences,
 * keeping no copy of its own. Switches are stored as the integers 1 and 0, and login credentials
 * pass through ProtectedStorage on their way in and out. Constructing the manager fills in the
 * absent switches.
 */
#include "app/settings/config_mgr.h"

#include "engine/device/preferences.h"
#include "engine/device/protected_storage.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr int kOnByDefault[] = {ConfigVar::TestBGM, ConfigVar::TestSE, ConfigVar::UserBGM, ConfigVar::UserSE,
                                ConfigVar::Notification};

// Only the two text accessors ask this, so credentials must go through them. A number added here
// has its already stored plain text handed to ProtectedStorage::Open as well.
bool IsCredential(int number) { return number == ConfigVar::LoginAuthCode || number == ConfigVar::Login_Pwd; }

}  // namespace

ConfigMgr::ConfigMgr() {
    for (const int number : kOnByDefault) CheckDefaultBool(number, true);
}

ConfigMgr& ConfigMgr::Instance() { return PerRun<ConfigMgr>(); }

int ConfigMgr::GetConfigVarInt(int number) const { return Preferences::GetInt(GetPlayerPrefName(number)); }

float ConfigMgr::GetConfigVarFloat(int number) const { return Preferences::GetFloat(GetPlayerPrefName(number)); }

// An absent or empty text is returned without being opened. A credential that cannot be opened
// reads as empty, just like one never stored.
std::string ConfigMgr::GetConfigVarStr(int number) const {
    const std::string key = GetPlayerPrefName(number);
    const std::string stored = Preferences::GetString(key);
    return IsCredential(number) && !stored.empty() ? ProtectedStorage::Open(key, stored).value_or("") : stored;
}

bool ConfigMgr::GetConfigVarBool(int number) const { return GetConfigVarInt(number) == 1; }

bool ConfigMgr::GetConfigVarBool(std::string_view name) const {
    return Preferences::GetInt(GetPlayerPrefName(name)) == 1;
}

void ConfigMgr::SetConfigVarInt(int number, int value) { Preferences::SetInt(GetPlayerPrefName(number), value); }

void ConfigMgr::SetConfigVarFloat(int number, float value) { Preferences::SetFloat(GetPlayerPrefName(number), value); }

// The preference key also goes into the sealing, and GetConfigVarStr opens with the same one, so
// changing the prefix or a number cuts off stored credentials.
void ConfigMgr::SetConfigVarStr(int number, std::string_view value) {
    const std::string key = GetPlayerPrefName(number);
    Preferences::SetString(key, IsCredential(number) ? ProtectedStorage::Seal(key, value) : std::string(value));
}

void ConfigMgr::SetConfigVarBool(int number, bool value) { SetConfigVarInt(number, value ? 1 : 0); }

void ConfigMgr::SetConfigVarBool(std::string_view name, bool value) {
    Preferences::SetInt(GetPlayerPrefName(name), value ? 1 : 0);
}

// A deleted switch reads as false, even one that is on by default, until the next ConfigMgr is
// constructed and writes the default again.
void ConfigMgr::DeleteConfigVar(int number) { Preferences::DeleteKey(GetPlayerPrefName(number)); }

void ConfigMgr::ConfigVarSave() { Preferences::Save(); }

// A number and its digits as a name lead to the same entry: 3 and "3" both give "KavrixConf_3".
std::string ConfigMgr::GetPlayerPrefName(int number) { return GetPlayerPrefName(std::to_string(number)); }

std::string ConfigMgr::GetPlayerPrefName(std::string_view name) { return std::string(CONFIG_PREFIX).append(name); }

// Asks for the key, not the value, because a stored 0 and an absent entry both read as 0; a
// player's choice to switch the music off thus survives.
void ConfigMgr::CheckDefaultBool(int number, bool value) {
    if (!Preferences::HasKey(GetPlayerPrefName(number))) SetConfigVarBool(number, value);
}

void ConfigMgr::Describe(Type<ConfigMgr>& type) {
    // Overload picks one of the functions sharing a name by its parameter types, as the bare
    // address would be ambiguous.
    type.StaticProperty("Instance", &ConfigMgr::Instance)
        .Method("GetConfigVarInt", &ConfigMgr::GetConfigVarInt)
        .Method("GetConfigVarFloat", &ConfigMgr::GetConfigVarFloat)
        .Method("GetConfigVarStr", &ConfigMgr::GetConfigVarStr)
        .Method("GetConfigVarBool", Overload<int>(&ConfigMgr::GetConfigVarBool))
        .Method("GetConfigVarBool", Overload<std::string_view>(&ConfigMgr::GetConfigVarBool))
        .Method("SetConfigVarInt", &ConfigMgr::SetConfigVarInt)
        .Method("SetConfigVarFloat", &ConfigMgr::SetConfigVarFloat)
        .Method("SetConfigVarStr", &ConfigMgr::SetConfigVarStr)
        .Method("SetConfigVarBool", Overload<int, bool>(&ConfigMgr::SetConfigVarBool))
        .Method("SetConfigVarBool", Overload<std::string_view, bool>(&ConfigMgr::SetConfigVarBool))
        .Method("DeleteConfigVar", &ConfigMgr::DeleteConfigVar)
        .Method("ConfigVarSave", &ConfigMgr::ConfigVarSave);
}

}  // namespace kavrix
