// The beat of the periodic unload check, which the scene entry drives. It only keeps the due time: assets are released
// by the scene switcher, where a pause does not show.
#pragma once

namespace kavrix {

class ResourceUnloader {
public:
    static constexpr float CPeriod_Unload = 10;

    static void Start();
    static void Update();

    // While it is set, the due time stays where it is.
    static bool idle();
    static void SetIdle(bool idle);
    // In real seconds since start-up.
    static float dueTime();
};

}  // namespace kavrix
