// The time of the current frame, in seconds. The frame loop advances it; everyone reads it.
#pragma once

namespace kavrix {

template <class T>
class Type;

class Time {
public:
    // Game time: scaled by `timeScale`, and a frame counts for a third of a second at the most.
    static float time();
    static float deltaTime();
    // The same sum without a float's rounding, for waits that must stay exact in a long run.
    static double preciseTime();

    static float unscaledTime();
    static float unscaledDeltaTime();
    // Read from the clock at the moment of the call.
    static float realtimeSinceStartup();
    static int frameCount();

    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    static void Describe(Type<Time>& type);

private:
    friend class Engine;
    static void BeginFrame();
    // True while another fixed step is due; during a step `deltaTime` is the fixed one.
    static bool NextFixedStep();
};

}  // namespace kavrix
