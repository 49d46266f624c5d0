// Runs callbacks at a fixed rate that is lower than the frame rate. Whoever creates the run's instance feeds it the
// frame times.
#pragma once

#include <deque>
#include <functional>
#include <memory>

namespace kavrix {

class FrameControl {
public:
    // Receives the seconds since the runners last ran.
    using FrameRunner = std::function<void(float)>;

    static void CreateInstance();
    static void ReleaseInstance();
    // Null until it is created.
    static std::shared_ptr<FrameControl> Instance();
    static float Time();
    static float DeltaTime();

    float fSecondPerFrame() const { return _fSecondPerFrame; }
    void SetFPS(int nFps);
    void AddRunner(FrameRunner runner);
    void Update(float dTime);

private:
    // A little short, so that frames at exactly the rate never miss their period.
    static constexpr float PeriodOf(int fps) { return 1 / (static_cast<float>(fps) + 0.05f); }

    float _fSecondPerFrame = PeriodOf(10);
    float _duration = 0;
    std::deque<FrameRunner> _runners;  // growing does not move the one that is running
};

}  // namespace kavrix
