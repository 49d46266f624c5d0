/*
 * Holds a table from window id to native class and makes a window object from an id. AutoRegist
 * fills it by looking up each listed id's name among the described classes, so these must be
 * described before it runs. CreateWndForm consults the table first; an id without an entry gets a
 * Lua window, which is bound to its module before it is handed out.
 */
#include "ui/framework/wnd_form_factory.h"

#include <map>

#include "core/time/vq_time_cost.h"
#include "core/vq_debug.h"
#include "engine/base/per_run.h"
#include "engine/base/scope_exit.h"
#include "engine/reflect/class_info.h"
#include "ui/framework/wnd_form_lua.h"
#include "ui/framework/wnd_root.h"

namespace kavrix {
namespace {

constexpr WndFormID kNativeWindows[] = {
    EWndFormID::WndForm_LunchGame,      EWndFormID::WndForm_Update,        EWndFormID::WndForm_InGame,
    EWndFormID::WndForm_DevelopWnd,     EWndFormID::WndForm_LoadingScreen, EWndFormID::WndForm_PerformanceEditor,
    EWndFormID::WndForm_CompareTexture,
};

struct NativeWindows {
    std::map<WndFormID, const ClassInfo*> s_mapCreator;
};

auto& Creators() { return PerRun<NativeWindows>().s_mapCreator; }

std::shared_ptr<WndForm> CreateLuaWindow(WndFormID id) {
    const auto wnd = std::make_shared<WndForm_Lua>(id);
    bool bound = false;
    // Covers an exception out of CreateLuaWnd as well as a false answer: either way the window
    // lets go of the module's table, which it may already hold.
    const ScopeExit dropUnlessBound([&] {
        if (!bound) wnd->Release();
    });
    bound = wnd->CreateLuaWnd();
    if (!bound) VQDebug::LogErrorFormat("WndForm Not registed: {0}", id);
    return bound ? wnd : nullptr;
}

}  // namespace

void WndFormFactory::AutoRegist() {
    VQTimeCost stopwatch;
    for (const WndFormID id : kNativeWindows) {
        const std::string_view name = EWndFormIDMapping::GetWndFormString(id);
        if (const ClassInfo* type = FindClass(name)) {
            Register(id, *type);
        } else {
            VQDebug::LogErrorFormat("WndFormFactory.Register: not found class {0}", name);
        }
    }
    VQDebug::LogWarningFormat("WndFormFactory: {0}, {1}ms", Creators().size(), stopwatch.End());
}

// A second class for the same id replaces the first. Only the address is kept, so the ClassInfo
// must outlive the table.
void WndFormFactory::Register(WndFormID id, const ClassInfo& type) { Creators()[id] = &type; }

std::shared_ptr<WndForm> WndFormFactory::CreateWndForm(WndFormID id) {
    const auto native = Creators().find(id);
    if (native == Creators().end()) return CreateLuaWindow(id);
    WndRoot::ReportStatus(id, true);
    // Null when the registered class is not a WndForm.
    return std::dynamic_pointer_cast<WndForm>(std::shared_ptr<Object>(native->second->Create()));
}

}  // namespace kavrix
