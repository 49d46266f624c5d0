/*
 * Plays the application from outside: it advances a virtual clock, ticks the client frame by
 * frame, and gives it input through the feed or through a window hand. Step is the base of it all;
 * the waits repeat it until a condition holds, and the gestures repeat it until their input has
 * been taken in. A hook gathers the client's log in _log, where steps and waits look for errors.
 * Taps also record where they landed, so that a wait that fails later can name it.
 */
#include "tour/player.h"

#include <algorithm>
#include <iostream>
#include <span>
#include <thread>
#include <utility>

#include "engine/base/bitmap.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/jobs.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/execute_events.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/canvas/text.h"
#include "engine/device/input.h"
#include "engine/gui/gui_system.h"
#include "engine/reflect/type.h"
#include "engine/render/render_loop.h"
#include "tour/window_hand.h"

namespace kavrix::tour {
namespace {

using namespace std::chrono_literals;

// Game time for each Step, whatever the real time it took.
constexpr double kFrameSeconds = 1.0 / 30;
// How far apart two fingers come down for a pinch.
constexpr float kPinchStart = 40;
// In real time, and enough for a sanitized build on a busy machine.
constexpr auto kPatience = 120s;

// Depth first, and with a way back: an object that matches the first name but has no match for the
// rest is passed over for the next candidate. For "Bag/Slot1", a first Bag without a Slot1 does
// not hide a second one that has it. An inactive object is skipped. The names must not be empty.
Handle<GameObject> FindBelow(const std::vector<Handle<Transform>>& candidates, std::span<const std::string> names) {
    for (const auto& candidate : candidates) {
        GameObject& object = candidate->gameObject();
        if (!object.activeInHierarchy() || WithoutSuffix(object.name(), "(Clone)") != names.front()) continue;
        if (names.size() == 1) return &object;
        if (const auto found = FindBelow(object.GetComponentsInChildren<Transform>(), names.subspan(1))) return found;
    }
    return nullptr;
}

// Whatever is neither a plain message nor a warning counts, failed assertions and exceptions
// included.
bool IsError(const LogEntry& entry) { return entry.type != LogType::Log && entry.type != LogType::Warning; }

// Counts the events of one kind that reach its object. It takes no other kind, so that the events go where they went.
class TapWitness : public Component, public IAnyEventHandler {
public:
    static void Describe(Type<TapWitness>& type) { type.Extends<Component>(); }

    bool Handles(EventTriggerType type) const override { return type == watched; }
    void OnEvent(EventTriggerType, BaseEventData&) override { ++*seen; }

    EventTriggerType watched = EventTriggerType::PointerClick;
    std::shared_ptr<int> seen = std::make_shared<int>(0);  // outlives an object that the tap destroys
};

// Whether a tap reaches what a tap at the middle of the control reaches: the nearest that takes the click there, or
// else the press. Where nobody takes either, the tap must land on the control.
class TapCheck {
public:
    // Goes up from what the ray hits and stops at the first object that takes either kind, asking
    // for the click before the press. A child that takes only the press is thus chosen before a
    // parent that takes the click. If none is found, _seen stays null and Reached compares
    // positions in the hierarchy instead.
    explicit TapCheck(GameObject& control) : _control(&control) {
        const Handle<GameObject> hit = EventSystem::Raycast(ScreenPoint(control).position).gameObject;
        for (GameObject* object = hit.get(); object; object = object->parent()) {
            for (const auto type : {EventTriggerType::PointerClick, EventTriggerType::PointerDown}) {
                if (!ExecuteEvents::CanHandleEvent(object, type)) continue;
                _witness = &object->AddComponent<TapWitness>();
                _witness->watched = type;
                _seen = _witness->seen;
                return;
            }
        }
    }
    // The witness must not stay behind: it handles events itself, so a later check would find it
    // in place of the real handler.
    ~TapCheck() {
        if (_witness) DestroyImmediate(_witness);
    }
    TapCheck(const TapCheck&) = delete;
    TapCheck& operator=(const TapCheck&) = delete;

    // A control that the tap took away was reached.
    bool Reached(const Handle<GameObject>& landedOn) const {
        // Read through the shared counter and not through the witness, which may have gone with
        // its object.
        if (_seen) return *_seen > 0;
        return !_control || (landedOn && landedOn->transform().IsChildOf(_control->transform()));
    }

private:
    Handle<GameObject> _control;
    Handle<TapWitness> _witness;
    std::shared_ptr<int> _seen;
};

// What the label shows, in its own space.
std::optional<Rect> ShownText(const Text& label) {
    if (!label.isActiveAndEnabled() || label.color().a <= 0) return std::nullopt;
    const TextLayout& layout = label.layout();
    std::optional<Rect> shown;
    // Only the visible lines count, so text that was cut off does not pull the middle away from
    // what can be seen.
    for (const TextLayout::Line& line : layout.lines().first(layout.visibleLineCount())) {
        if (line.width <= 0) continue;
        const Rect box{line.left, line.bottom(), line.width, line.height};
        shown = shown ? Rect::Union(*shown, box) : box;
    }
    return shown;
}

// Where a person aims: at the middle of the largest text that the control shows, or at its own middle.
ScreenPoint AimAt(const GameObject& control) {
    // Brings the layouts up to date first, as a text changed in this frame would otherwise be
    // measured at its old size.
    Canvas::ForceUpdateCanvases();
    std::optional<Vector3> aim;
    float largest = 0;
    for (const auto& label : control.GetComponentsInChildren<Text>()) {
        const auto shown = ShownText(*label);
        // Area decides: a label of 120 by 20 (2400) beats one of 60 by 30 (1800). Between equals
        // the first one stays, and a box without area never wins.
        if (!shown || shown->width * shown->height <= largest) continue;
        largest = shown->width * shown->height;
        aim = label->transform().TransformPoint(ToVector3(shown->center()));
    }
    const Canvas* canvas = Canvas::Enclosing(control);
    if (!aim || !canvas) return ScreenPoint(control);
    return RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), *aim);
}

std::string NameOf(Hand hand) { return hand == Hand::Mouse ? "a mouse click" : "a touch"; }

// As the player finds it: the names from the top down, without the "(Clone)" of a copy.
std::string PathOf(const GameObject& object) {
    // Recursion puts the root first: "Icon" under "Bag(Clone)" gives "Bag/Icon".
    const std::string name(WithoutSuffix(object.name(), "(Clone)"));
    return object.parent() ? PathOf(*object.parent()) + "/" + name : name;
}

}  // namespace

Player::Player(ClientOptions options, Hand hand) : _hand(hand) {
    options.clock = _clock;
    // The hook is set before the start, so that the messages of the start are kept as well. The
    // caller's own beforeStart still runs, after it.
    options.beforeStart = [this, next = options.beforeStart](DesktopServices& services) {
        EngineLog::SetPrinting(false);
        _logHook = EngineLog::AddHook([this](const LogEntry& entry) { _log.push_back(entry); });
        if (next) next(services);
    };
    try {
        _client.emplace(options);
        // Made after the client, since a hand works on the client's window.
        if (_hand != Hand::Feed) _windowHand = std::make_unique<WindowHand>();
    } catch (...) {
        // Printing is off and _log is lost with the failed constructor, so this is the last chance
        // to show why the start failed.
        PrintLog();
        throw;
    }
    TypeRegistry::Instance().Add<TapWitness>("Tour.TapWitness");
}

// Defined here, where WindowHand is a complete type, as the unique_ptr needs. Members are
// destroyed in reverse order: the client first, then the hook, and _log after them, so that
// messages logged during the shutdown still have a place to go.
Player::~Player() = default;

// Background jobs get up to 20 ms of real time before the clock moves on, and the tick then sees
// the new time. With errors forbidden the whole log is searched, so an error from before
// ForbidErrors also ends the next step.
void Player::Step() {
    Jobs::WaitUntilIdle(20ms);
    _clock->Advance(kFrameSeconds);
    _client->Tick();
    if (_errorsForbidden && !errors().empty()) throw std::runtime_error("an error was logged: " + errors().front());
}

// The client goes first, so that errors of its shutdown are in the log when it is searched. No
// step may follow, as there is no client left to tick.
void Player::End() {
    _client.reset();
    if (_errorsForbidden && !errors().empty()) throw std::runtime_error("an error was logged: " + errors().front());
}

// In game time: 0.5 takes about 15 steps. Zero or less takes none.
void Player::Wait(double seconds) {
    for (const double end = _clock->Seconds() + seconds; _clock->Seconds() < end;) Step();
}

// The condition is asked before anything else: if it already holds, no frame passes and the log is
// not searched. An error logged in the very frame that fulfils it is therefore left for the next
// wait. The limit is in real time, while each round moves the game on by one frame.
void Player::WaitUntil(const std::string& what, const std::function<bool()>& happened) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!happened()) {
        ThrowOnNewError(what);
        if (!_client->running()) throw std::runtime_error("the application quit while waiting for " + what);
        if (std::chrono::steady_clock::now() > deadline) {
            const std::string tap = _lastTap ? "; the last tap landed " + _lastTap->ToString() : "";
            throw std::runtime_error("waited in vain for " + what + tap);
        }
        // The game server answers in real time, and the game's own time-outs must not pass meanwhile.
        std::this_thread::sleep_for(2ms);
        Step();
    }
}

void Player::ThrowOnNewError(const std::string& what) {
    // Marks the log as searched up to its end, even when errors are tolerated, so one error ends
    // no more than one wait. With 5 entries and the mark at 3, the last two are searched and the
    // mark becomes 5.
    const auto unseen = std::span(_log).subspan(std::exchange(_logChecked, _log.size()));
    if (_errorsTolerated) return;
    const auto error = std::ranges::find_if(unseen, IsError);
    if (error != unseen.end())
        throw std::runtime_error("an error was logged while waiting for " + what + ": " + error->message);
}

// One frame follows each MoveNext that returns true. What the routine does after its last pause
// gets no frame here and shows in the caller's next step.
void Player::Perform(Routine action) {
    while (action.MoveNext()) Step();
}

Handle<GameObject> Player::Find(std::string_view path) const {
    return FindBelow(FindObjectsOfType<Transform>(), Split(path, '/'));
}

bool Player::Sees(std::string_view text) const {
    return std::ranges::any_of(FindObjectsOfType<Text>(), [&](auto label) { return Contains(label->text(), text); });
}

GameObject& Player::WaitFor(const std::string& path) {
    WaitUntil(path, [&] { return static_cast<bool>(Find(path)); });
    // No frame passes between the wait and this search, so it finds the object again. The
    // reference holds only while the object lives, which a later step may end.
    return *Find(path);
}

void Player::WaitUntilGone(const std::string& path) {
    WaitUntil("the end of " + path, [&] { return !Find(path); });
}

void Player::WaitForText(const std::string& text) {
    WaitUntil("the text " + text, [&] { return Sees(text); });
}

void Player::Tap(const std::string& path) {
    WaitUntil("a chance to tap " + path, [&] {
        const auto object = Find(path);
        return object && SimulatedUser::CanReach(*object);
    });
    const Handle<GameObject> control = Find(path);
    if (_hand == Hand::Feed) return TapAt(*control);

    const Vector2 aim = AimAt(*control).position;
    // Must stand before the tap, because its witness counts the events that the tap sends, and
    // must live until Reached has been asked.
    const TapCheck check(*control);
    const Landing landing = TapByHand(aim);
    if (check.Reached(landing.onto)) return;
    throw std::runtime_error(Format("{0} aimed at ({1:0.#}, {2:0.#}) on {3} did nothing: the game saw it {4}",
                                    NameOf(_hand), aim.x, aim.y, path, landing.ToString()));
}

void Player::TapAt(ScreenPoint point) {
    if (_hand != Hand::Feed) return void(TapByHand(point.position));
    // Noted before the tap, which may close or cover what lies there.
    _lastTap = LandingAt(point.position);
    Perform(SimulatedUser::Tap(point));
}

std::string Player::Landing::ToString() const {
    return Format("at ({0:0.#}, {1:0.#}), on {2}", point.x, point.y, ontoName);
}

Player::Landing Player::LandingAt(Vector2 point) {
    const Handle<GameObject> onto = EventSystem::Raycast(point).gameObject;
    // The name is stored as text, since the object may be gone by the time a message needs it.
    return {point, onto, onto ? PathOf(*onto) : "nothing"};
}

Player::Landing Player::TapByHand(Vector2 point) {
    _hand == Hand::Mouse ? _windowHand->MoveMouse(point) : _windowHand->PutFinger(point);
    StepUntilSeen();
    // Uses the position that the game reports and not the one asked for, so a mistake on the way
    // through the window shows up in the landing. It is read before the release, while the tap has
    // not yet changed the screen.
    const Landing landing = *(_lastTap = LandingAt(Input::mousePosition().xy()));
    if (_hand == Hand::Mouse) {
        // As quick as a person's click, which the window may see in one go.
        _windowHand->PressMouse();
        _windowHand->ReleaseMouse();
    } else {
        _windowHand->LiftFinger();
    }
    StepUntilSeen();
    return landing;
}

// Steps at least once, even with nothing pending: an event just given to the window may not have
// reached the feed yet.
void Player::StepUntilSeen() {
    do {
        Step();
    } while (InputFeed::pending());
}

void Player::Type(const std::string& path, const std::string& text) {
    Tap(path);
    TypeText(text);
}

void Player::TypeText(const std::string& text) {
    if (_hand == Hand::Feed) return Perform(SimulatedUser::TypeText(text));
    _windowHand->Type(text);
    StepUntilSeen();
}

void Player::Drag(const std::string& path, Vector2 distance) {
    WaitUntil("a chance to drag " + path, [&] {
        const auto object = Find(path);
        return object && SimulatedUser::CanReach(*object);
    });
    DragFrom(ScreenPoint(*Find(path)), distance);
}

// As SimulatedUser::Drag does, by hand.
void Player::DragFrom(ScreenPoint from, Vector2 distance) {
    constexpr int kFrames = 10;
    const Vector2 to = from.position + distance;
    if (_hand == Hand::Feed) return Perform(SimulatedUser::Drag(from, to, kFrames));
    const bool mouse = _hand == Hand::Mouse;
    if (mouse) {
        _windowHand->MoveMouse(from.position);
        _windowHand->PressMouse();
    } else {
        _windowHand->PutFinger(from.position);
    }
    // The press must be seen at the starting point before the first move, or the drag would begin
    // somewhere else.
    StepUntilSeen();
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Equal parts, each seen before the next: a distance of 260 goes in ten moves of 26. The
        // last fraction is 1, so the pointer rests on the target before it is released.
        const Vector2 at = Vector2::Lerp(from.position, to, static_cast<float>(frame) / kFrames);
        mouse ? _windowHand->MoveMouse(at) : _windowHand->MoveFinger(at);
        StepUntilSeen();
    }
    mouse ? _windowHand->ReleaseMouse() : _windowHand->LiftFinger();
    StepUntilSeen();
}

void Player::MinimizeWindow() {
    if (!_windowHand) throw std::logic_error("a player who feeds the input has no window to minimise");
    _windowHand->Minimize();
    StepUntilSeen();
}

void Player::RestoreWindow() {
    if (!_windowHand) throw std::logic_error("a player who feeds the input has no window to restore");
    _windowHand->Restore();
    StepUntilSeen();
}

void Player::PressKey(KeyCode key) {
    if (_hand == Hand::Feed) return Perform(SimulatedUser::PressKey(key));
    _windowHand->PressKey(key);
    StepUntilSeen();
}

void Player::Scroll(ScreenPoint point, float notches) {
    if (_hand == Hand::Feed) {
        // The move comes first, so that the wheel turns over the point and not where the mouse was
        // before.
        InputFeed::MouseMove(point.position);
        InputFeed::Wheel({0, notches});
    } else {
        _windowHand->MoveMouse(point.position);
        _windowHand->TurnWheel({0, notches});
    }
    StepUntilSeen();
}

void Player::Pinch(ScreenPoint point, float spread) {
    constexpr int kFrames = 8;
    if (_hand == Hand::Mouse) throw std::logic_error("a mouse cannot pinch");
    const Vector2 middle = point.position;
    // Each finger covers half the spread. With a spread of 200 they start 20 either side of the
    // middle, stand at 70 after four of the eight frames and end at 120, so the gap grows from 40
    // to 240. A negative spread brings them together; below -40 they would cross.
    const Vector2 apart{spread / 2, 0}, beside{kPinchStart / 2, 0};
    for (const int finger : {0, 1}) {
        const Vector2 start = finger == 0 ? middle - beside : middle + beside;
        _hand == Hand::Feed ? InputFeed::TouchDown(finger, start) : _windowHand->PutFinger(start, finger);
        // The first finger is seen on its own before the second comes down.
        StepUntilSeen();
    }
    for (int frame = 1; frame <= kFrames; ++frame) {
        const Vector2 away = apart * (static_cast<float>(frame) / kFrames);
        for (const int finger : {0, 1}) {
            const Vector2 at = finger == 0 ? middle - beside - away : middle + beside + away;
            _hand == Hand::Feed ? InputFeed::TouchMove(finger, at) : _windowHand->MoveFinger(at, finger);
        }
        // Only after both fingers have moved, so that the middle between them stays where it is.
        StepUntilSeen();
    }
    for (const int finger : {0, 1}) {
        // The same place as in the last move, so that lifting adds no movement.
        const Vector2 end = finger == 0 ? middle - beside - apart : middle + beside + apart;
        _hand == Hand::Feed ? InputFeed::TouchUp(finger, end) : _windowHand->LiftFinger(finger);
    }
    StepUntilSeen();
}

void Player::TapGuiButton(std::string_view text) {
    std::optional<Rect> place;
    WaitUntil("the button " + std::string(text), [&] {
        const GuiSystem* gui = FindPerRun<GuiSystem>();
        if (!gui) return false;
        const auto& shown = gui->shownButtons();
        const auto button = std::ranges::find_if(shown, [&](const auto& each) {
            // The space keeps the match to whole words: "Log" finds "Log all" but not "Login".
            return each.text == text || each.text.starts_with(std::string(text) + " ");
        });
        // Copied out while the button is shown, as the list may change with the next frame. The
        // wait returns only once this has been set, so place holds a value below.
        if (button != shown.end()) place = button->place;
        return button != shown.end();
    });
    TapAt(place->center());
}

void Player::SavePicture(const std::filesystem::path& file) {
    // Takes the screen as the last step left it; no frame passes here.
    WriteFileAtomically(file, ScreenCapture::ReadScreen().EncodePng(false));
}

std::vector<std::string> Player::errors() const {
    std::vector<std::string> errors;
    for (const LogEntry& entry : _log) {
        if (IsError(entry)) errors.push_back(entry.message);
    }
    return errors;
}

void Player::PrintLog() const {
    for (const LogEntry& entry : _log) std::cerr << entry.message << '\n';
}

}  // namespace kavrix::tour
