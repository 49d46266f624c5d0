/*
 * Gives tests two ways to a window. A native one is built at once in the default layer from parsed
 * layout JSON; a Lua one is only registered by a script chunk, to be opened later by its id.
 */
#include "support/game/ui_test.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/scene/object_tree.h"

namespace kavrix::test {
namespace {

// Expects the locals `id` and `name` from the line put before it. The shared part runs only while
// EWndFormID is unset, so a second window just adds its module.
constexpr std::string_view kDefineWindow = R"(
    if not EWndFormID then
        EWndFormID = {}
        function EWndFormID.GetWndformName(_, id) return EWndFormID[id] end
        function WndForm.SetWndFormC(self, c) self.c = c end
        function WndForm.WndPropertyData(self, name, index, object)
            self[index > 0 and name .. index or name] = object
            return 1
        end
    end
    local module = {}
    module.__index = module
    function module.Instance() module.last = setmetatable({}, module) return module.last end
    function module:GetPrefab(name) return "Windows/" .. name end
    function module:V_Create() return 1 end
    EWndFormID[id], _G[name] = name, module
)";

}  // namespace

void UiTest::Build(WndForm& wnd, std::string_view layoutJson, WndFormID id, const ArgList& args) {
    layer().CreateWndFormAsync(wnd, LoadPrefab(Json::parse(layoutJson)), id, args, false, false);
}

void UiTest::DefineLuaWindow(WndFormID id, std::string_view name) {
    // The chunk is an argument, not part of the pattern, so its own braces are not read as
    // placeholders.
    Lua(Format("local id, name = {0}, '{1}' {2}", id, name, kDefineWindow));
}

void UiTest::DefineLuaWindow(WndFormID id, std::string_view name, std::string_view layoutJson) {
    DefineLuaWindow(id, name);
    // Must agree with the chunk's GetPrefab.
    AddResources({{Format("Windows/{0}.prefab.json", name), std::string(layoutJson)}});
}

}  // namespace kavrix::test
