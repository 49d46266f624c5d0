// The first process, and the one that the game falls back to when its server is lost: it shows the title window, which
// goes on to the update.
#pragma once

#include "app/process/base_proc.h"

namespace kavrix {

class WndForm;

class ProcessLunchGame final : public CBaseProc {
public:
    ProcessLunchGame() : CBaseProc(EProcID::ProcessLunchGame) {}

    static void Describe(Type<ProcessLunchGame>& type);

private:
    bool V_Enter(const ArgList& args) override;
    void V_Destroy() override;

    std::shared_ptr<WndForm> _Wnd;
};

}  // namespace kavrix
