#include <SDL.h>

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "support/screen_test.h"

namespace kavrix::test {
namespace {

class WindowEvents : public ScreenTest {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        RunFrames();
    }
};

TEST_F(WindowEvents, TheMouseIsMappedIntoAPictureThatIsScaledToFit) {
    Screen::SetResolution(90, 90, true);  // shown twice as large, from x = 70
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 90, .y = 19}});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_NEAR(Input::mousePosition().x, 10.25f, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, 80.25f, 0.01f);
}

TEST_F(WindowEvents, KeysTextFocusAndCloseReachTheEngine) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F3}}});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F3));
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input::GetKey(KeyCode::F3));

    EXPECT_FALSE(SDL_IsTextInputActive());
    Input::RequestTextInput({10, 10, 2, 20});
    RunFrames();
    EXPECT_TRUE(SDL_IsTextInputActive());
    Send({.text = {.type = SDL_TEXTINPUT, .text = {'h', 'i'}}});
    EXPECT_EQ(Input::inputString(), "hi");
    RunFrames(3);
    EXPECT_FALSE(SDL_IsTextInputActive());

    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace kavrix::test
