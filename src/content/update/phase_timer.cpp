/*
 * Measures each step as the time since the previous mark, and the total as the time since Start.
 */
#include "content/update/phase_timer.h"

#include "core/vq_debug.h"
#include "engine/base/frame_time.h"

namespace kavrix {

void PhaseTimer::Start() {
    _startTime = _lastTime = Time::time();
    _lines.clear();
}

void PhaseTimer::TakeCostTime(std::string_view sMsg) {
    _lines.push_back(Format("Cost {0:000.00} Sec in {1}:{2} ", Time::time() - _lastTime, _phase, sMsg));
    // The next step counts from here: a start at 10 with marks at 12.5 and 14 gives 2.5 and 1.5.
    _lastTime = Time::time();
}

void PhaseTimer::LogAll() const {
    const std::string rule(40, '=');
    VQDebug::LogWarning(rule);
    for (const std::string& line : _lines) VQDebug::LogWarning(line);
    VQDebug::LogWarningFormat("Cost {0:000.00} Sec In {1}:Total", Time::time() - _startTime, _phase);
    VQDebug::LogWarning(rule);
}

}  // namespace kavrix
