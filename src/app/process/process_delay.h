// Waits, then switches on. It is entered with the wait (an integer of frames, or a float of seconds), the next
// process's id, and that process's arguments.
#pragma once

#include "app/process/base_proc.h"

namespace kavrix {

class ProcessDelay : public CBaseProc {
public:
    ProcessDelay() : CBaseProc(EProcID::ProcessDelay) {}

    static void Describe(Type<ProcessDelay>& type);

private:
    static constexpr int kOff = -1;

    bool V_Enter(const ArgList& args) override;
    void V_Update(float dTime) override;

    int _waitFrame = kOff;
    float _waitTime = kOff;
    float _runTime = 0;
    EProcID _nextProcID = EProcID::None;
    ArgList _nextProcArgs;
};

}  // namespace kavrix
