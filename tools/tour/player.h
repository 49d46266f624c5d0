// Somebody who plays the whole application by touch, on a virtual clock: the tour and the end-to-end tests. Objects are
// named as "Window/Child", where each name is looked for at any depth below the one before it. Whatever does not happen
// in time is an exception that says what was awaited and what took the last tap; an error that the client logs, a
// failed script among them, ends the wait at once with that error, unless the errors are tolerated.
#pragma once

#include <memory>
#include <vector>

#include "desktop/desktop_client.h"
#include "engine/base/engine_log.h"
#include "engine/canvas/events/simulated_user.h"
#include "engine/device/key_code.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace kavrix::tour {

class WindowHand;

// How taps reach the game. `Feed` reports them to the input straight away, at the middle of what is tapped. The other
// two take a person's road, through the window's events, and aim where a person does: at the middle of the visible
// text of the control's label, or at the middle of a control that shows none. They need a window.
enum class Hand { Feed, Mouse, Finger };

class Player {
public:
    // Starts the application. The options' clock is replaced.
    explicit Player(ClientOptions options, Hand hand = Hand::Feed);
    ~Player();

    // From now on a logged error ends the step that finds it, as an exception, and not only a wait.
    void ForbidErrors() { _errorsForbidden = true; }
    // From now on logged errors end no wait: for a run that provokes them, such as a damaged download.
    void TolerateErrors() { _errorsTolerated = true; }

    // One frame. It waits briefly for transfers and decoding, so that game time does not run away from them.
    void Step();
    void Wait(double seconds);
    void WaitUntil(const std::string& what, const std::function<bool()>& happened);
    void Perform(Routine action);

    // Of the active objects; empty when there is none.
    Handle<GameObject> Find(std::string_view path) const;
    // Whether an active label holds this text.
    bool Sees(std::string_view text) const;

    GameObject& WaitFor(const std::string& path);
    void WaitUntilGone(const std::string& path);
    void WaitForText(const std::string& text);

    // These wait until nothing covers the object. A tap that a person makes fails, naming the control, when it does
    // not reach the part of it that a tap at its middle reaches.
    void Tap(const std::string& path);
    // A tap at a point of the screen, with the player's hand.
    void TapAt(ScreenPoint point);
    void Type(const std::string& path, const std::string& text);
    // Into what has the keyboard, as a quick typist or an input method does: by hand, one event for each character,
    // all in one frame.
    void TypeText(const std::string& text);
    // From the middle of the object, or from a point, by that many units of the screen, with the player's hand.
    void Drag(const std::string& path, Vector2 distance);
    void DragFrom(ScreenPoint from, Vector2 distance);
    void PressKey(KeyCode key);
    // The wheel, by that many notches away from the user, with the mouse over the point.
    void Scroll(ScreenPoint point, float notches);
    // Two fingers that come down beside each other at the point and move apart by `spread` units of the screen. A
    // mouse has no second finger.
    void Pinch(ScreenPoint middle, float spread);
    // A button of the immediate-mode GUI, found once it is shown by its text or the first words of it, and tapped on
    // that text.
    void TapGuiButton(std::string_view text);

    Hand hand() const { return _hand; }

    // The hand minimises the window, or restores it.
    void MinimizeWindow();
    void RestoreWindow();

    void SavePicture(const std::filesystem::path& file);

    // Ends the application as the closing of its window does. An error logged on the way is an exception too.
    void End();

    DesktopClient& client() { return *_client; }
    // The log is kept here instead of being printed.
    const std::vector<LogEntry>& log() const { return _log; }
    std::vector<std::string> errors() const;
    void PrintLog() const;

private:
    void ThrowOnNewError(const std::string& what);

    // Where the game saw a tap, and what lay there.
    struct Landing {
        Vector2 point;
        Handle<GameObject> onto;
        std::string ontoName;

        // "at (x, y), on Window/Child"
        std::string ToString() const;
    };

    static Landing LandingAt(Vector2 point);
    // Until the window has seen the hand's events, and the UI has been sent what followed from them.
    void StepUntilSeen();
    Landing TapByHand(Vector2 point);

    Hand _hand;
    std::unique_ptr<WindowHand> _windowHand;
    std::shared_ptr<VirtualClock> _clock = std::make_shared<VirtualClock>();
    std::vector<LogEntry> _log;
    bool _errorsForbidden = false;
    bool _errorsTolerated = false;
    // How much of the log a wait has looked through for errors.
    std::size_t _logChecked = 0;
    // What took the last tap, which a wait that is not met names: a window that opened over the ground, say.
    std::optional<Landing> _lastTap;
    EngineLog::Hook _logHook;
    std::optional<DesktopClient> _client;
};

}  // namespace kavrix::tour
