// The base of the components in a layout that bind input, data or assets to the window. The window calls each of them
// when it is created and when it is destroyed, on inactive objects too.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class WndForm;

class IWndComponent : public Behaviour {
public:
    // Scripts may pass no window.
    virtual void InitComponent(WndForm* wnd) = 0;
    virtual void DinitComponent(WndForm* wnd) = 0;

    static void Describe(Type<IWndComponent>& type);
};

}  // namespace kavrix
