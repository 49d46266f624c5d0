// The player's settings and the game's small lasting state, by their ConfigVar number, in the preference store.
// One for the run. What is absent reads as 0, false or the empty text.
#pragma once

#include <string>
#include <string_view>

#include "app/settings/config_var.h"
#include "engine/reflect/object.h"

namespace kavrix {

class ConfigMgr : public Object {
public:
    static constexpr std::string_view CONFIG_PREFIX = "KavrixConf_";

    // Switches on the sound and notification settings that are absent.
    ConfigMgr();
    static ConfigMgr& Instance();

    int GetConfigVarInt(int number) const;
    float GetConfigVarFloat(int number) const;
    std::string GetConfigVarStr(int number) const;
    // True for exactly 1.
    bool GetConfigVarBool(int number) const;
    bool GetConfigVarBool(std::string_view name) const;

    void SetConfigVarInt(int number, int value);
    void SetConfigVarFloat(int number, float value);
    // The login credentials are stored encrypted.
    void SetConfigVarStr(int number, std::string_view value);
    void SetConfigVarBool(int number, bool value);
    void SetConfigVarBool(std::string_view name, bool value);

    void DeleteConfigVar(int number);
    void ConfigVarSave();

    static std::string GetPlayerPrefName(int number);
    static std::string GetPlayerPrefName(std::string_view name);

    static void Describe(Type<ConfigMgr>& type);

private:
    void CheckDefaultBool(int number, bool value);
};

}  // namespace kavrix
