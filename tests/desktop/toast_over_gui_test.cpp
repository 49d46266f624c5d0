#include "desktop/services/desktop_services.h"
#include "devtools/tests/demo.h"
#include "engine/base/application.h"
#include "engine/render/camera.h"
#include "support/game/sdk_test.h"
#include "support/screen_test.h"
#include "support/user.h"

namespace kavrix::test {
namespace {

class ToastOverGui : public WithScreen<SdkTest> {
protected:
    ToastOverGui() : WithScreen(1280, 720) {
        InstallDesktopServices();
        StartSdk();
        GameObject::Create().AddComponent<Camera>().SetBackgroundColor(Color::green());
    }

    User user{[this] { RunFrames(); }};
};

// The SDK demo's panel fills the screen, and its first Escape warns with a toast before the second quits.
TEST_F(ToastOverGui, TheDemosEscapeWarningStandsOverItsPanel) {
    Spawn(R"({"name": "Demo", "components": [{"type": "Demo"}]})");
    RunFrames(3);
    const PixelRect label{440, 95, 400, 50};
    const Picture panel = Shoot("demo-panel");
    user.PressKey(KeyCode::Escape);
    const Picture warned = Shoot("demo-escape-warning");
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_GT(warned.Count(IsColor(Color::white(), 40), label), panel.Count(IsColor(Color::white(), 40), label) + 200);
}

}  // namespace
}  // namespace kavrix::test
