#include "content/resources/resources_path.h"

#include "app/settings/vq_application_setting.h"
#include "engine/base/application.h"
#include "support/engine_test.h"
#include "support/served_content.h"

namespace kavrix::test {
namespace {

using ContentPaths = EngineTest;

TEST_F(ContentPaths, BuildOutputFollowsTheBuildModeAndBundlesThePlatform) {
    AddResources({{"_projSettings.ini", "[VqApplicationSetting]\nBuildMode=iOS\n"}});
    ResourcesPath::SetOutputPath("/out/");
    EXPECT_EQ(ResourcesPath::OutPath_Ab_mpc(), "/out/iOS/mpc/");

    using enum e_PlayMode;
    const std::pair<e_PlayMode, const char*> modes[] = {
        {Web, "Web/"}, {Android, "Android/"}, {PC, "PC/"}, {WebGL, "WebGL/"}, {None, ""}};
    for (const auto& [mode, folder] : modes) {
        VqApplicationSetting::SetAbBuildMode(mode);
        EXPECT_EQ(ResourcesPath::GetAbOutPath(), folder);
    }
    ExpectError("GetAbOutPath NG!");

    EXPECT_EQ(ResourcesPath::GetAbPath() + ResourcesPath::GetPlatformName(), "Android/Android");
    Application::settings().platform = RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(ResourcesPath::avatarMenu(), ResourcesPath::PatchHost() + "iOS/avatar/");
}

}  // namespace
}  // namespace kavrix::test
