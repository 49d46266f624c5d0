// The on-screen frame-rate counter: the smoothed rate in a corner of the screen while it is in its normal mode. The
// console's "fps" button finds one in the scene, or adds one.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class FpsCounter final : public Behaviour {
public:
    enum class Mode { Off, Normal };

    // The first in the running scenes, or null.
    static FpsCounter* Find();

    Mode mode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }

    static void Describe(Type<FpsCounter>& type);

private:
    void OnGUI() override;

    Mode _mode = Mode::Normal;
};

}  // namespace kavrix
