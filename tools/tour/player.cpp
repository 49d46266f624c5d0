#include "tour/player.h"

#include <algorithm>
#include <iostream>
#include <span>
#include <thread>
#include <utility>

#include "engine/base/bitmap.h"
#include "engine/base/files.h"
#include "engine/base/jobs.h"
#include "engine/base/text.h"
#include "engine/canvas/events/simulated_user.h"
#include "engine/canvas/text.h"
#include "engine/render/render_loop.h"

namespace kavrix::tour {
namespace {

using namespace std::chrono_literals;

constexpr double kFrameSeconds = 1.0 / 30;
// In real time, and enough for a sanitized build on a busy machine.
constexpr auto kPatience = 120s;

Handle<GameObject> FindBelow(const std::vector<Handle<Transform>>& candidates, std::span<const std::string> names) {
    for (const auto& candidate : candidates) {
        GameObject& object = candidate->gameObject();
        if (!object.activeInHierarchy() || WithoutSuffix(object.name(), "(Clone)") != names.front()) continue;
        if (names.size() == 1) return &object;
        if (const auto found = FindBelow(object.GetComponentsInChildren<Transform>(), names.subspan(1))) return found;
    }
    return nullptr;
}

bool IsError(const LogEntry& entry) { return entry.type != LogType::Log && entry.type != LogType::Warning; }

}  // namespace

Player::Player(ClientOptions options) {
    options.clock = _clock;
    options.beforeStart = [this, next = options.beforeStart](DesktopServices& services) {
        EngineLog::SetPrinting(false);
        _logHook = EngineLog::AddHook([this](const LogEntry& entry) { _log.push_back(entry); });
        if (next) next(services);
    };
    try {
        _client.emplace(options);
    } catch (...) {
        PrintLog();
        throw;
    }
}

void Player::Step() {
    Jobs::WaitUntilIdle(20ms);
    _clock->Advance(kFrameSeconds);
    _client->Tick();
    if (_errorsForbidden && !errors().empty()) throw std::runtime_error("an error was logged: " + errors().front());
}

void Player::End() {
    _client.reset();
    if (_errorsForbidden && !errors().empty()) throw std::runtime_error("an error was logged: " + errors().front());
}

void Player::Wait(double seconds) {
    for (const double end = _clock->Seconds() + seconds; _clock->Seconds() < end;) Step();
}

void Player::WaitUntil(const std::string& what, const std::function<bool()>& happened) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!happened()) {
        ThrowOnNewError(what);
        if (!_client->running()) throw std::runtime_error("the application quit while waiting for " + what);
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain for " + what);
        // The game server answers in real time, and the game's own time-outs must not pass meanwhile.
        std::this_thread::sleep_for(2ms);
        Step();
    }
}

void Player::ThrowOnNewError(const std::string& what) {
    const auto unseen = std::span(_log).subspan(std::exchange(_logChecked, _log.size()));
    if (_errorsTolerated) return;
    const auto error = std::ranges::find_if(unseen, IsError);
    if (error != unseen.end())
        throw std::runtime_error("an error was logged while waiting for " + what + ": " + error->message);
}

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
    Perform(SimulatedUser::Tap(Find(path)));
}

void Player::Type(const std::string& path, const std::string& text) {
    Tap(path);
    Perform(SimulatedUser::TypeText(text));
}

void Player::Drag(const std::string& path, Vector2 distance) {
    WaitUntil("a chance to drag " + path, [&] {
        const auto object = Find(path);
        return object && SimulatedUser::CanReach(*object);
    });
    const ScreenPoint from(*Find(path));
    Perform(SimulatedUser::Drag(from, from.position + distance));
}

void Player::PressKey(KeyCode key) { Perform(SimulatedUser::PressKey(key)); }

void Player::SavePicture(const std::filesystem::path& file) {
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
