/*
 * Passes developer actions on to Lua and keeps the debug commands that have been registered during
 * the current run. Calls that concern a login or a typed command go to the module of the given
 * process, while CallZvkDebugCommand goes to a global module and needs no process.
 * DescribeDeveloperServices adds all of this to the description of BaseProcLua, where scripts find
 * it.
 */
#include "app/services/developer_services.h"

#include <stdexcept>

#include "app/process/base_proc_lua.h"
#include "app/services/gui_layers.h"
#include "app/services/services_types.h"
#include "engine/base/numbers.h"
#include "engine/reflect/type.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"

namespace kavrix {
namespace {

struct ScriptCommands {
    OrderedMap<std::string, std::string> table;
};

}  // namespace

void DeveloperServices::TryLogin(const BaseProcLua& process, const std::vector<std::string>& args) {
    // Both checks come before the first script call, so bad input throws without having changed
    // any login data in the scripts.
    if (args.size() != 3) throw std::invalid_argument("TryLogin takes a host, a port and an account");
    const std::optional<int> port = ParseInteger(args[1]);
    if (!port) throw std::invalid_argument("the port '" + args[1] + "' is not an integer");
    process.CallModule("SetupLoginServerInfo", 1, args[0], *port);
    process.CallModule("SetupLoginInfo", args[2], std::string(), std::string("TryLogin"));
    // Comes last, after the two calls that hand over the server and the account.
    process.CallModule("DoLogin", 1);
}

void DeveloperServices::SendStrCommand(const BaseProcLua& process, const std::string& inputstring) {
    process.CallModule("SendStrCommand", inputstring);
}

bool DeveloperServices::CallZvkDebugCommand(const std::string& inputString) {
    const Results results = Util::CallMethod("ZvkDebugCommand", "Call", inputString);
    // No results, as when there is no Lua host, count as false; the test also keeps the index from
    // being used on an empty answer.
    return results && Util::Boolean(results[0]);
}

void DeveloperServices::RegisterZvkDebugCommand(const std::vector<std::string>* commands,
                                                const std::vector<std::string>* comments) {
    // The lists are paired by position, so a missing list or unequal lengths rejects the whole
    // registration and leaves the table as it was.
    if (!commands || !comments || commands->size() != comments->size()) return;
    OrderedMap<std::string, std::string>& table = PerRun<ScriptCommands>().table;
    // A command registered again gets the new comment, and commands from earlier calls stay: "a"
    // with "x" and later "a" with "y" leaves "a" with "y".
    for (std::size_t i = 0; i < commands->size(); ++i) table[(*commands)[i]] = (*comments)[i];
}

const OrderedMap<std::string, std::string>& DeveloperServices::ZvkDebugCommand() {
    // Refers to the live table, so later registrations show through it.
    return PerRun<ScriptCommands>().table;
}

void DeveloperServices::OpenPerformanceEditor() {
    WndForm_PerformanceEditor::Toggle(GuiLayers::Get(EGuiLayer::Layer_System),
                                      GuiLayers::Get(EGuiLayer::Layer_Default));
}

void DescribeDeveloperServices(Type<BaseProcLua>& type) {
    using Strings = std::optional<std::vector<std::string>>;
    // TryLogin and SendStrCommand take the process as their first parameter and so become methods;
    // the lambda for the editor takes one only to be a method too, and ignores it.
    type.Method("TryLogin", &DeveloperServices::TryLogin)
        .Method("SendStrCommand", &DeveloperServices::SendStrCommand)
        .Method("OpenPerformanceEditor", [](BaseProcLua&) { DeveloperServices::OpenPerformanceEditor(); })
        .Static("CallZvkDebugCommand", &DeveloperServices::CallZvkDebugCommand)
        .Static("RegisterZvkDebugCommand",
                [](const Strings& commands, const Strings& comments) {
                    // A list that was not given becomes a null pointer, which makes the
                    // registration do nothing.
                    DeveloperServices::RegisterZvkDebugCommand(commands ? &*commands : nullptr,
                                                               comments ? &*comments : nullptr);
                })
        .StaticProperty("ZvkDebugCommand", &DeveloperServices::ZvkDebugCommand)
        // The scripts' profiling marks and the player-info request have nothing to do on this client.
        .Static("BeginLuaSample", [](const std::string&) {})
        .Static("EndLuaSample", [] {})
        .Static("GetPlayerInfos", [] {});
}

}  // namespace kavrix
