/*
 * Carries calls from native code and from reflection to the current Lua host, and converts what
 * comes back. Both described call names share one lambda, which spreads a list of values into
 * arguments, passes them to Call and returns the results as a list.
 */
#include "app/lua/util.h"

#include "app/lua/lua_manager.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace kavrix {

Results Util::Call(std::string_view module, std::string_view func, std::span<const Argument> arguments) {
    // With no host, or with an empty module name, the caller gets empty results and no error.
    LuaManager* host = LuaManager::Current().get();
    return host && !module.empty() ? host->CallFunction(module, func, arguments) : Results();
}

bool Util::IsYes(const Results& results) {
    try {
        return Int(results[0]) == 1;
    } catch (const ConversionError&) {
        return false;
    }
}

std::string Util::LuaPathBundle(std::string_view name) {
    constexpr std::string_view kSuffix = ".lua";
    // The ending goes first, in any letter case, so "Logic/Mgr.LUA" becomes "Logic/Mgr", then
    // "Logic.Mgr", and ends in a single ".lua".
    if (EndsWithIgnoreCase(name, kSuffix)) name.remove_suffix(kSuffix.size());
    return Replace(name, "/", ".").append(kSuffix);
}

void Util::Describe(Type<Util>& type) {
    const auto call = [](std::string_view module, std::string_view func, const std::vector<Value>& args) {
        return Call(module, func, Spread(args)).ToList();
    };
    type.Static("CallMethod", call).Defaults(nullptr);
    type.Static("CallMethod2", call).Defaults(nullptr);
    type.Static("Int", &Int)
        .Static("Boolean", &Boolean)
        .Static("LuaPathBundle", &LuaPathBundle)
        .Static("CheckEnvironment", &CheckEnvironment);
}

}  // namespace kavrix
