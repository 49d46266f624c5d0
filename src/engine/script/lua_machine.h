// One Lua machine with every described class bound into it. Its host owns it; it may be closed or dropped by the very
// script that it is running, and then frees nothing until that call has unwound.
#pragma once

#include "engine/reflect/value.h"

namespace kavrix {

class Behaviour;
class LuaState;

// Carries the Lua error text and its traceback.
class ScriptError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class LuaMachine {
public:
    // The text of a chunk by name (a module "a.b" is asked for as "a/b"), or nothing when there is none.
    using Loader = std::function<std::optional<std::string>(std::string_view name)>;

    LuaMachine();
    LuaMachine(const LuaMachine&) = delete;
    LuaMachine& operator=(const LuaMachine&) = delete;
    ~LuaMachine();

    // Every chunk comes through the loader: DoFile, and the scripts' require, dofile and loadfile.
    void SetLoader(Loader loader);
    // The scripts' `coroutine.start` runs routines of this behaviour.
    void SetRoutineHost(Behaviour& host);

    // All of these throw ScriptError, and do nothing once the machine is closed.
    Results DoFile(std::string_view name);
    Results DoString(std::string_view source, std::string_view chunkName = "chunk");
    // Calls the function `name` of the table at the dotted global path `table` (empty: the globals); `name` may be
    // dotted too. It is looked up on each call. Nothing when there is no such function; a warning says so once.
    // Neither name is read once the function runs, so the function may change the text that they view.
    Results Call(std::string_view table, std::string_view name, std::span<const Argument> arguments = {});
    Value GetGlobal(std::string_view path);
    void SetGlobal(std::string_view name, const Value& value);

    // Raises one of the scripts' frame events: "UpdateBeat", "LateUpdateBeat" or "FixedUpdateBeat".
    void RaiseBeat(std::string_view beat);

    void CollectGarbage();
    size_t heapBytes() const;
    // How many of the machine's values native code is keeping.
    int referenceCount() const;

    void Close();
    bool closed() const;

private:
    std::shared_ptr<LuaState> _state;
};

}  // namespace kavrix
