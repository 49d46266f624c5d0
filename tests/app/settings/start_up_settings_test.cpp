/*
 * Feeds small settings files to the start-up configuration and checks the typed values that the
 * rest of the program asks for. Each case adds its resources first and queries afterwards, because
 * the getters read the file through one shared reader. A value that is absent or unreadable gives
 * way to a default, and the unreadable ones also leave an error, which the case has to take.
 */
#include "app/settings/config_general.h"
#include "app/settings/g_defines.h"
#include "app/settings/game_settings.h"
#include "app/settings/proj_setting_reader.h"
#include "app/settings/vq_application_setting.h"
#include "engine/assets/resources.h"
#include "engine/device/quality_settings.h"
#include "engine/device/screen.h"
#include "engine/render/system_info.h"
#include "support/game/game_test.h"
#include "support/served_content.h"

namespace kavrix::test {
namespace {

using StartUpSettings = GameTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(StartUpSettings, AreReadAsTypedValues) {
    // Mixes what editors leave behind: a byte order mark, two kinds of line ending, indentation
    // and blanks around the equals sign. A mark left in place would hide the first section.
    AddResources({{"_projSettings.ini",
                   "\xEF\xBB\xBF[VqApplicationSetting]\r\nBuildMode = iOS\r\n  TargetFPS=30\r\nFetchDesignFromAb=2\r\n"
                   "[AndroidArguments_Dev]\nGameDevelopMode=7\nMobileEditorMouse=On\n"}});

    // iOS and 30 differ from the defaults Web and 60, so falling back by mistake would show.
    EXPECT_EQ(VqApplicationSetting::abBuildMode(), e_PlayMode::iOS);
    EXPECT_EQ(VqApplicationSetting::TargetFps(), 30);
    // The file says 2, which is not taken as true.
    EXPECT_FALSE(VqApplicationSetting::FetchDesignFromAb());
    EXPECT_EQ(VqApplicationSetting::DefaultAbiVersion(), 0);
    EXPECT_EQ(VqApplicationSetting::UiStyle(), UiStyle::Web);
    EXPECT_EQ(AndroidArguments_Dev::MobileEditorMouse(), MobileEditorMouse::On);
    EXPECT_EQ(gDefines::GameMode(), gDefines::eGameMode::Develop);
    EXPECT_FALSE(gDefines::PassTutorial());
    EXPECT_EQ(Screen::settings().sleepTimeout, SleepTimeout::NeverSleep);
}

TEST_F(StartUpSettings, AValueAsLongAsAPublicKeyIsReadWhole) {
    // The value ends in equals signs itself, so the line may be split only at its first one, and
    // all 392 characters have to come back.
    const std::string key = std::string(390, 'k') + "==";
    AddResources({{"_projSettings.ini", "[Keys]\nBillingPublicKey = " + key + "\n"}});
    EXPECT_EQ(ProjSettingReader::Instance().getValue("Keys", "BillingPublicKey", ""), key);
}

TEST_F(StartUpSettings, UnreadableValuesAreLoggedAndFallBack) {
    AddResources(
        {{"_projSettings.ini", "[VqApplicationSetting]\nBuildMode=Toaster\nUiStyle=Mobile\nTargetFPS=fast\n"}});

    EXPECT_EQ(VqApplicationSetting::abBuildMode(), e_PlayMode::Web);
    EXPECT_EQ(VqApplicationSetting::TargetFps(), 60);
    EXPECT_EQ(VqApplicationSetting::UiStyle(), UiStyle::Mobile);
    // Asked a second time on purpose: the value is the same, but the errors below name Mobile once
    // for both reads.
    EXPECT_EQ(VqApplicationSetting::UiStyle(), UiStyle::Mobile);
    // The errors stand in the order of the queries, not in that of the lines in the file.
    EXPECT_THAT(TakeErrors(), ElementsAre("NG!, Toaster", HasSubstr("TargetFPS"), "NG!, Mobile"));
}

TEST_F(StartUpSettings, AMissingFileIsLookedForOnEveryQuery) {
    EXPECT_EQ(ProjSettingReader::Instance().getValue("a", "b", 4), 4);
    EXPECT_EQ(ProjSettingReader::Instance().getValue("a", "b", "none"), "none");
    // Two queries, two errors: a failed load is not remembered, so the next query tries again.
    EXPECT_THAT(TakeErrors(), ElementsAre("_projSettings.ini load error", "_projSettings.ini load error"));
}

TEST_F(StartUpSettings, TheGeneralConfigurationIsADataAsset) {
    AddResources({{"conf/general_config.asset.json",
                   R"({"type": "Game.Conf.ConfigGeneral", "_targetFrameRate": 30, "BundleVersion": "1.2.3"})"}});

    // The path is given without the .asset.json under which the resource was added.
    const auto config = Resources::Load<ConfigGeneral>("conf/general_config");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->TargetFrameRate(), 30);
    EXPECT_EQ(config->BundleVersion, "1.2.3");
}

TEST_F(StartUpSettings, OnlyADeviceWithMuchOfBothMemoriesGetsTheHighestQuality) {
    // Even an empty file keeps a query from logging that the file could not be loaded.
    AddResources({{"_projSettings.ini", ""}});
    const auto levelWith = [](int system, int graphics) {
        SystemInfo::Current().systemMemorySize = system;
        SystemInfo::Current().graphicsMemorySize = graphics;
        GameQualitySettings::AutoChooseQualityLevel();
        return QualitySettings::GetQualityLevel();
    };

    // Both limits are exclusive: system memory has to exceed 4000 and graphics memory 1000. 4001
    // with 1001 gets the last level, while 4000 with 8000 and 6000 with 1000 each miss one limit
    // and get level 0.
    EXPECT_EQ(levelWith(4000, 8000), 0);
    EXPECT_EQ(levelWith(4001, 1001), std::ssize(QualitySettings::names()) - 1);
    EXPECT_EQ(levelWith(6000, 1000), 0);
    EXPECT_THAT(gDefines::Instance().machineInfo, HasSubstr(",mem:6000,"));
}

TEST(Swipe, FollowsTheLongerAxis) {
    using enum gDefine::Direction;
    // Equal distances on both axes have no longer one and count as no move. From (10, 0) to (0, 3)
    // is 10 to the left against 3 up, so it is Left. Larger y values lie higher.
    EXPECT_EQ(gDefine::HandDirection({0, 0}, {5, 5}), noMove);
    EXPECT_EQ(gDefine::HandDirection({10, 0}, {0, 3}), Left);
    EXPECT_EQ(gDefine::HandDirection({0, 0}, {4, -1}), Right);
    EXPECT_EQ(gDefine::HandDirection({0, 0}, {1, -4}), Down);
    EXPECT_EQ(gDefine::HandDirection({0, 0}, {1, 4}), Up);
}

}  // namespace
}  // namespace kavrix::test
