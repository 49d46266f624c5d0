/*
 * Checks and stores the wait and the target in V_Enter, then counts in V_Update until it asks the
 * manager for the switch. Only one of the two counters is set; the other stays off.
 */
#include "app/process/process_delay.h"

#include "engine/reflect/type.h"

namespace kavrix {

bool ProcessDelay::V_Enter(const ArgList& args) {
    const Value& wait = ArgAt(args, 0);
    const auto next = ArgAt(args, 1).TryAs<EProcID>();
    if (!next || !wait.IsNumeric() || !(wait.ToNumber() > 0)) return false;
    if (wait.form() == Value::Form::Number) {
        _waitTime = wait.As<float>();
    } else {
        _waitFrame = wait.ToInt();
    }
    _nextProcID = *next;
    if (args->size() > 2) _nextProcArgs = std::make_shared<std::vector<Value>>(args->begin() + 2, args->end());
    _runTime = 0;
    return true;
}

void ProcessDelay::V_Update(float dTime) {
    // Tested before counting down: a wait of 2 is seen as 2, 1 and 0, so the third update
    // switches.
    const bool framesOver = _waitFrame != kOff && _waitFrame-- == 0;
    // The current step is added only afterwards: a wait of 0.5 with steps of 0.3 is tested against
    // 0, 0.3 and 0.6.
    const bool timeOver = _waitTime >= 0 && _runTime >= _waitTime;
    if (framesOver || timeOver) SwitchProc(_nextProcID, _nextProcArgs);
    _runTime += dTime;
}

void ProcessDelay::Describe(Type<ProcessDelay>& type) { type.Extends<CBaseProc>().NativeOnly(); }

}  // namespace kavrix
