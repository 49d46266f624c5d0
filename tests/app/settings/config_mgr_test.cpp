/*
 * Checks that settings outlive a restart of the engine, seen from C++ and from scripts. A setting
 * is addressed by an enumerator, its number or a free name, and is kept in the preferences under a
 * key beginning with KavrixConf_. RestartEngine separates writing from reading, so what is read
 * afterwards comes from storage.
 */
#include "app/settings/config_mgr.h"

#include "engine/base/files.h"
#include "engine/device/preferences.h"
#include "support/game/game_test.h"

namespace kavrix::test {
namespace {

using testing::HasSubstr;
using testing::Not;

using ConfigMgrTest = GameTest;

TEST_F(ConfigMgrTest, DefaultsFillOnlyWhatIsAbsent) {
    ConfigMgr::Instance().SetConfigVarBool(ConfigVar::UserSE, false);
    ConfigMgr::Instance().SetConfigVarInt(ConfigVar::TestSE, 2);
    // Deleting makes the setting absent at once, and it reads as false; a default is filled in no
    // earlier than the restart.
    ConfigMgr::Instance().DeleteConfigVar(ConfigVar::UserBGM);
    EXPECT_FALSE(ConfigMgr::Instance().GetConfigVarBool(ConfigVar::UserBGM));
    RestartEngine();

    EXPECT_FALSE(ConfigMgr::Instance().GetConfigVarBool(ConfigVar::UserSE));
    // The stored 2 counts as present, so no default replaces it, yet it does not read as true.
    EXPECT_FALSE(ConfigMgr::Instance().GetConfigVarBool(ConfigVar::TestSE));
    EXPECT_EQ(Preferences::GetInt("KavrixConf_3"), 1);
    EXPECT_EQ(Preferences::GetInt("KavrixConf_17"), 1);
    EXPECT_FALSE(Preferences::HasKey("KavrixConf_1"));
}

TEST_F(ConfigMgrTest, ScriptsReadBackCredentialsThatTheDiskDoesNotShow) {
    Lua(R"(local config = ConfigMgr.Instance
           config:SetConfigVarStr(ConfigVar.LoginAccount, "alice")
           config:SetConfigVarStr(ConfigVar.Login_Pwd, "hunter two")
           config:SetConfigVarStr(ConfigVar.LoginAuthCode, "auth code")
           config:SetConfigVarBool("SeenIntro", true)
           config:SetConfigVarBool(ConfigVar.IsInstalled, true)
           config:SetConfigVarFloat(ConfigVar.MusicVolume, 0.25)
           config:ConfigVarSave())");
    // A missing file would give an empty text and satisfy the two negative checks, so the positive
    // ones are needed too.
    EXPECT_THAT(ReadFileText(temp / "data/preferences.json").value_or(""),
                AllOf(HasSubstr("alice"), HasSubstr("KavrixConf_SeenIntro"), Not(HasSubstr("hunter two")),
                      Not(HasSubstr("auth code"))));
    RestartEngine();

    // The plain numbers name the same settings as the enumerators above. 0.25 has an exact binary
    // form, so it can be compared for equality. Settings never written read as an empty text and
    // 0.
    Lua(R"(local config = ConfigMgr.Instance
           assert(config:GetConfigVarStr(22) == "hunter two" and config:GetConfigVarStr(11) == "auth code")
           assert(config:GetConfigVarBool("SeenIntro") and config:GetConfigVarBool(28))
           assert(config:GetConfigVarFloat(24) == 0.25)
           assert(config:GetConfigVarStr(ConfigVar.GameVer) == "" and config:GetConfigVarInt(ConfigVar.GameMode) == 0))");
}

}  // namespace
}  // namespace kavrix::test
