/*
 * Pushes hand-built SDL events through SDL's own queue and checks what the engine makes of them:
 * presses, touches, the wheel, keys, text, closing, and whether a frame is drawn. The events go
 * through the fixture's Send, which runs the engine right afterwards, so an assertion behind it
 * sees the state that the event has just brought about. Ticker gives two of the tests something to
 * observe: its counters go on in frames that draw nothing, and its box marks the part of the
 * screen that belongs to the GUI.
 */
#include <SDL.h>

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/device/render_device.h"
#include "engine/render/render_loop.h"
#include "engine/scene/behaviour.h"
#include "support/screen_test.h"

namespace kavrix::test {
namespace {

class WindowEvents : public ScreenTest {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        RunFrames();
    }
    // Members that the initialisers leave out are zero, so an event carries just what is named
    // here.
    void SendWindowEvent(SDL_WindowEventID what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    void Click(int x, int y, Uint32 type = SDL_MOUSEBUTTONDOWN) {
        Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
};

// What goes on in each frame whether or not anybody sees it, and a panel of the immediate-mode GUI at `panel`, from the
// top left corner.
class Ticker : public Behaviour {
public:
    int updates = 0;
    int fixedSteps = 0;
    int guiPasses = 0;
    Rect panel{0, 0, 60, 40};

private:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedSteps; }
    void OnGUI() override {
        ++guiPasses;
        Gui::Box("panel", {.at = panel.position(), .width = panel.width, .height = panel.height});
    }
};

// The camera draws the middle half of the 320 x 180 screen, as a picture that keeps its shape does on a wider one, and
// the immediate-mode GUI stands over the right quarter.
TEST_F(WindowEvents, APressOrTheWheelBesideTheCamerasPictureIsReportedOnlyUnderTheGui) {
    // In pixels the picture spans x 80 to 240 (0.25 and 0.75 of 320) and Ticker's panel 240 to
    // 320, so the cases at 160, 40 and 280 fall in the picture, in the black and under the GUI.
    GameObject::Create().AddComponent<Camera>().SetRect({0.25f, 0, 0.5f, 1});
    GameObject::Create().AddComponent<Ticker>().panel = {240, 0, 80, 180};
    RunFrames(2);
    struct Case {
        const char* where;
        int x;
        bool reported;
    };
    constexpr Case kCases[] = {
        {"in the picture", 160, true}, {"in the black", 40, false}, {"under the GUI", 280, true}};
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.where);
        Click(each.x, 90);
        EXPECT_EQ(Input::GetMouseButtonDown(0), each.reported);
        EXPECT_EQ(Input::touchCount(), each.reported ? 1 : 0);
        // The button is let go and the engine run again, so that the wheel is tried with no press
        // left over.
        Click(each.x, 90, SDL_MOUSEBUTTONUP);
        RunFrames();
        Send({.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1, .mouseX = each.x, .mouseY = 90}});
        EXPECT_EQ(Input::mouseScrollDelta().y, each.reported ? 1 : 0);

        // The same place is tried with a finger, fed in without an SDL event. The touch doubles as
        // mouse button 0, and the place where it began decides: moving to 160, inside the picture,
        // does not bring in a touch that began at 40.
        InputFeed::TouchDown(7, {static_cast<float>(each.x), 90});
        RunFrames();
        EXPECT_EQ(Input::touchCount(), each.reported ? 1 : 0);
        InputFeed::TouchMove(7, {160, 100});
        RunFrames();
        EXPECT_EQ(Input::GetMouseButton(0), each.reported) << "a drag into the picture began outside it";
        // Two frames let the release pass before the next case counts its touches.
        InputFeed::TouchUp(7, {160, 100});
        RunFrames(2);
    }
}

TEST_F(WindowEvents, AMinimisedOrHiddenWindowDrawsNothingUntilItIsBackWhileItsFramesGoOn) {
    GameObject::Create().AddComponent<Camera>();
    Ticker& ticker = GameObject::Create().AddComponent<Ticker>();
    RunFrames(2);
    constexpr std::pair<SDL_WindowEventID, SDL_WindowEventID> kAwayAndBack[] = {
        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}};
    for (const auto& [away, back] : kAwayAndBack) {
        SCOPED_TRACE(away);
        const std::int64_t drawn = RenderLoop::frameNumber();
        // The counters run on through both rounds, so each round measures from its own start.
        const auto [updates, fixedSteps, guiPasses] = std::tuple(ticker.updates, ticker.fixedSteps, ticker.guiPasses);
        SendWindowEvent(away);
        // Reset once the window is away, so that the zero below covers that second alone. Nothing
        // resets the count again, so the draw calls seen at the end come from the frame that the
        // return brings.
        RenderDevice::Current().ResetStats();
        RunSeconds(1);
        EXPECT_EQ(RenderLoop::frameNumber(), drawn);
        EXPECT_EQ(RenderDevice::Current().stats().drawCalls, 0u);
        EXPECT_GE(ticker.updates - updates, 60);
        EXPECT_GE(ticker.fixedSteps - fixedSteps, 45);
        EXPECT_GE(ticker.guiPasses - guiPasses, 60);

        SendWindowEvent(back);
        EXPECT_EQ(RenderLoop::frameNumber(), drawn + 1);
        EXPECT_GT(RenderDevice::Current().stats().drawCalls, 0u);
    }
}

TEST_F(WindowEvents, AMinimisedWindowStillDrawsTheFrameThatACaptureWaitsFor) {
    GameObject::Create().AddComponent<Camera>().SetBackgroundColor(Color::green());
    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    const std::int64_t drawn = RenderLoop::frameNumber();
    std::optional<Bitmap> captured;
    // The callback gets the bitmap by reference, and it is copied because the checks come after
    // the frames.
    ScreenCapture::Capture([&](const Bitmap& picture) { captured = picture; });
    RunFrames(3);
    ASSERT_TRUE(captured);
    EXPECT_THAT(captured->At(160, 90), IsColor(Color::green()));
    // Three frames ran and one was drawn: the capture brings back a single picture, not drawing as
    // such.
    EXPECT_EQ(RenderLoop::frameNumber(), drawn + 1);
}

TEST_F(WindowEvents, TheMouseIsMappedIntoAPictureThatIsScaledToFit) {
    Screen::SetResolution(90, 90, true);  // shown twice as large, from x = 70
    // The middle of the pixel is what is mapped: (90.5 - 70) / 2 = 10.25 across. Down the window
    // it is 19.5 / 2 = 9.75, and as the engine counts y from the bottom, 90 - 9.75 = 80.25.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 90, .y = 19}});
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_NEAR(Input::mousePosition().x, 10.25f, 0.01f);
    EXPECT_NEAR(Input::mousePosition().y, 80.25f, 0.01f);
}

TEST_F(WindowEvents, KeysTextFocusAndCloseReachTheEngine) {
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F3}}});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F3));
    // No key-up is sent: the loss of focus is what lets go of F3.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input::GetKey(KeyCode::F3));

    EXPECT_FALSE(SDL_IsTextInputActive());
    // A request lasts a short while. Nobody repeats it here, so text input is off again after the
    // three frames below.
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
