// The base of a native window that others reach through its class, from its creation to its destruction.
#pragma once

#include "engine/base/per_run.h"
#include "ui/framework/wnd_form.h"

namespace kavrix {

template <class Self>
class FindableWndForm : public WndForm {
public:
    // The one that was created last; false when that is gone.
    static Handle<Self> Instance() { return PerRun<Open>().s_instance; }
    static bool ready() { return Instance() && Instance()->isDone(); }

protected:
    explicit FindableWndForm(bool ticked = false) : WndForm(ticked) {}

    // An override calls this once it knows that it will not refuse.
    bool V_Create(const ArgList&) override {
        PerRun<Open>().s_instance = static_cast<Self*>(this);
        return true;
    }
    void V_Destroy() override {
        if (Instance() == static_cast<Self*>(this)) PerRun<Open>().s_instance = nullptr;
    }

private:
    struct Open {
        Handle<Self> s_instance;
    };
};

}  // namespace kavrix
