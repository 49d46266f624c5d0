// Notes how long each step of one phase of the update takes, and logs the list at the phase's end.
#pragma once

#include <string>
#include <vector>

namespace kavrix {

class PhaseTimer {
public:
    explicit PhaseTimer(const char* phase) : _phase(phase) {}

    void Start();
    // `sMsg` names the step that has just ended.
    void TakeCostTime(std::string_view sMsg);
    void LogAll() const;

private:
    const char* _phase;
    float _startTime = 0;
    float _lastTime = 0;
    std::vector<std::string> _lines;
};

}  // namespace kavrix
