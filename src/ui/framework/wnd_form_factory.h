// Makes the window object for an id: of the native class of that name where one is registered, otherwise a Lua window.
#pragma once

#include <memory>

#include "ui/framework/wnd_form_id.h"

namespace kavrix {

class ClassInfo;
class WndForm;

class WndFormFactory {
public:
    // Finds the native windows among the described classes. The engine hub calls it once.
    static void AutoRegist();
    // Lets one more id be served by a native class.
    static void Register(WndFormID id, const ClassInfo& type);
    // Null, with an error logged, when the id's Lua module cannot be bound.
    static std::shared_ptr<WndForm> CreateWndForm(WndFormID id);
};

}  // namespace kavrix
