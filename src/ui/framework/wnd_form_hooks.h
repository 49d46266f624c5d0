// What windows and their components ask of the floors above. The shell fills these before the UI root wakes.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "engine/reflect/handle.h"

namespace kavrix {

class AudioClip;
class Behaviour;

struct WndFormHooks {
    static WndFormHooks& Instance() { return PerRun<WndFormHooks>(); }

    // Where layout loads run; on the UI root while this answers none.
    std::function<Handle<Behaviour>()> routineHost = [] { return Handle<Behaviour>(); };

    // The screen's width over its height (0 while unknown), the aspect that layouts are made for, and the cameras'
    // viewport once it is settled.
    std::function<float()> screenAspect = [] { return 0.0f; };
    std::function<float()> targetAspect = [] { return 16.0f / 9; };
    std::function<std::optional<Rect>()> screenRect = [] { return std::optional<Rect>(); };

    // The title window's button.
    std::function<void()> toggleDevelopWnd = [] {};
    // The loading screen's confirmations: writes `iConfirmResult` of the update process, which is the current one.
    std::function<void(int result)> setConfirmResult = [](int) {};

    // The main sound player, given an audio clip or the design id of a sound.
    std::function<void(const std::shared_ptr<AudioClip>& clip, float volume, float pitch)> playClip = [](auto&, float,
                                                                                                         float) {};
    std::function<void(int id, float volume, float pitch)> playSoundById = [](int, float, float) {};
};

}  // namespace kavrix
