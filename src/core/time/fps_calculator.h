// The run's smoothed frame rate. The scene entry updates it once a frame.
#pragma once

namespace kavrix {

class FpsCalculator {
public:
    static void Update();
    static float fps();
};

}  // namespace kavrix
