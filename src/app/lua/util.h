// The two calls by which native code reaches the scripts, and the conversions of what they answer.
#pragma once

#include "engine/reflect/value.h"

namespace kavrix {

class Util {
public:
    // Calls the global function "module.func". No results when there is no Lua host, no such function, or nothing was
    // returned. A script error is thrown as ScriptError. The names are read only until the function starts.
    template <class... Arguments>
    static Results CallMethod(std::string_view module, std::string_view func, const Arguments&... arguments) {
        return WithArguments([&](std::span<const Argument> all) { return Call(module, func, all); }, arguments...);
    }
    // Calls the field `func` of the module's table: the same road, since a dotted path is walked table by table.
    template <class... Arguments>
    static Results CallMethod2(std::string_view module, std::string_view func, const Arguments&... arguments) {
        return CallMethod(module, func, arguments...);
    }
    // For arguments that are only known at run time; see Spread.
    static Results Call(std::string_view module, std::string_view func, std::span<const Argument> arguments);

    static int Int(const Value& value) { return value.ToInt(); }
    static bool Boolean(const Value& value) { return value.ToBool(); }
    // The scripts' way of saying yes: a first result that converts to 1. Anything else is no, and nothing throws.
    static bool IsYes(const Results& results);

    // The script name of a requested chunk: "Logic/Mgr" and "Logic/Mgr.lua" are "Logic.Mgr.lua".
    static std::string LuaPathBundle(std::string_view name);
    static bool CheckEnvironment() { return true; }

    static void Describe(Type<Util>& type);
};

}  // namespace kavrix
