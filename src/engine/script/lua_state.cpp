/*
 * Does the stack work beneath the machine: compiling chunks, calling functions and keeping Lua
 * values in the registry for native code. Calls from native code push a function and its arguments
 * and pass through Protected, which turns a Lua failure into a ScriptError; results are then read
 * off the stack. Many steps leave values behind, also when they throw, so callers hold a Scope.
 * The outermost Scope also carries out a close that was asked for while a script was running.
 */
#include "engine/script/lua_state.h"

#include <cstring>

#include "engine/script/lua_values.h"

namespace kavrix {
namespace {

// What the C interface cannot do, or cannot do under protection, is done by these.
constexpr std::string_view kHelpers = R"lua(
local ffi = require "ffi"
local cast, istype, traceback, tostring, find = ffi.cast, ffi.istype, debug.traceback, tostring, string.find
local int64, uint64 = ffi.typeof("int64_t"), ffi.typeof("uint64_t")
local signed, unsigned = ffi.typeof("int64_t*"), ffi.typeof("uint64_t*")

local function withTraceback(problem)
    problem = tostring(problem)
    return find(problem, "\nstack traceback:", 1, true) and problem or traceback(problem, 2)
end
local function index(container, key) return container[key] end
local function newIndex(container, key, value) container[key] = value end
local function boxInteger(address, isSigned) return cast(isSigned and signed or unsigned, address)[0] end
local function unboxInteger(box, address)
    if istype(int64, box) then cast(signed, address)[0] = box return true end
    if istype(uint64, box) then cast(unsigned, address)[0] = box return false end
end
return withTraceback, index, newIndex, boxInteger, unboxInteger
)lua";

// Names are short, and the library's comparison costs more to call than this one takes. Each read is of bytes inside
// both texts; the reads of one size may overlap.
template <class Word>
bool SameWords(const char* a, const char* b, size_t size) {
    Word x, y;
    // Stops short of the last word, which is read back from the end: 11 bytes in 8-byte words are
    // read at 0 and then at 3. `size` must be at least one word, or the final offset wraps.
    for (size_t i = 0; i + sizeof x < size; i += sizeof x) {
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y) return false;
    }
    std::memcpy(&x, a + size - sizeof x, sizeof x);
    std::memcpy(&y, b + size - sizeof y, sizeof y);
    return x == y;
}

inline bool SameText(std::string_view kept, std::string_view text) {
    const size_t size = text.size();
    if (kept.size() != size) return false;
    if (size >= 8) return SameWords<std::uint64_t>(kept.data(), text.data(), size);
    if (size >= 4) return SameWords<std::uint32_t>(kept.data(), text.data(), size);
    // Up to three bytes, the first, middle and last cover the whole text: offsets 0, 1, 2 for size
    // 3, and 0, 1, 1 for size 2.
    return size == 0 || (kept[0] == text[0] && kept[size / 2] == text[size / 2] && kept[size - 1] == text[size - 1]);
}

Results ReadResults(LuaState& state, int first, int last) {
    Results results([&] { return ReadValue(state, first); });
    for (int index = first + 1; index <= last; ++index) results.Add(ReadValue(state, index));
    return results;
}

// Native code's hold on one Lua value, through a registry slot. It shares ownership of the state,
// so `_state` stays valid after a close, when only the Lua side is gone and the slot needs no
// release.
class LuaReference final : public ScriptObject {
public:
    LuaReference(LuaState& state, int index)
        : _state(state.shared_from_this()), _identity(lua_topointer(state.L, index)) {
        lua_pushvalue(state.L, index);
        _reference = state.Keep();
        ++state.referenceCount;
    }
    ~LuaReference() override {
        --_state->referenceCount;
        if (alive()) luaL_unref(_state->L, LUA_REGISTRYINDEX, _reference);
    }

    bool alive() const override { return !_state->closed(); }
    const void* identity() const override { return _identity; }

    Results Call(std::span<const Argument> arguments) override {
        const LuaState::Scope scope(*_state);
        _state->PushKept(_reference);
        return _state->CallTop(arguments);
    }
    Value Get(const Value& key) override {
        const LuaState::Scope scope(*_state);
        Apply(_state->kept.index, key, {});
        return ReadValue(*_state, -1);
    }
    void Set(const Value& key, const Value& value) override {
        const LuaState::Scope scope(*_state);
        Apply(_state->kept.newIndex, key, value);
    }
    int Length() override {
        const LuaState::Scope scope(*_state);
        _state->PushKept(_reference);
        return lua_istable(scope.L, -1) ? static_cast<int>(lua_objlen(scope.L, -1)) : 0;
    }
    bool ConvertTo(const TypeInfo& type, void* out) override {
        const LuaState::Scope scope(*_state);
        _state->PushKept(_reference);
        return Read(*_state, lua_gettop(scope.L), type, out) != kNoFit;
    }

    bool PushInto(LuaState& state) const {
        if (_state.get() != &state || !alive()) return false;
        state.PushKept(_reference);
        return true;
    }

private:
    // Runs `index` or `newIndex` in Lua, so metamethods work and their errors come back as
    // ScriptError. One call shape serves both: `index` ignores the third argument, and `newIndex`
    // returns nothing, which leaves nil as the single result.
    void Apply(int helper, const Value& key, const Value& value) {
        _state->PushKept(helper);
        _state->PushKept(_reference);
        PushValue(*_state, key);
        PushValue(*_state, value);
        _state->CallRaw(3, 1);
    }

    std::shared_ptr<LuaState> _state;
    const void* _identity;
    int _reference;
};

}  // namespace

LuaState::LuaState() : L(luaL_newstate()), _main(L) {
    if (!L) throw std::bad_alloc();
    luaL_openlibs(L);
    Load(kHelpers, "bridge");
    // Unprotected, because CallRaw needs the traceback helper that this very call delivers. Keep
    // pops from the top, so the list below runs in reverse of the script's return.
    lua_call(L, 0, 5);
    for (int* helper : {&kept.unboxInteger, &kept.boxInteger, &kept.newIndex, &kept.index, &kept.traceback}) {
        *helper = Keep();
    }
}

LuaState::~LuaState() {
    // Close cannot serve here, as shared_from_this throws once the last owner is gone. After an
    // earlier close, Free finds `_main` null and returns.
    _closed = true;
    Free();
}

void LuaState::Close() {
    if (std::exchange(_closed, true)) return;
    // Keeps the state alive if the running script drops its last other owner. While `_depth` is
    // above zero, freeing is left to the end of the outermost Scope.
    _keptUntilUnwound = shared_from_this();
    if (_depth == 0) Free();
}

void LuaState::Free() {
    const auto self = std::move(_keptUntilUnwound);
    if (!_main) return;
    // `_main` is cleared first: a finalizer may open and end a Scope, which calls Free again and
    // has to return early. `L` stays set until lua_close is done, for those same finalizers.
    lua_close(std::exchange(_main, nullptr));
    L = nullptr;
    loader = nullptr;
    const auto released = std::exchange(pins, {});
}

void LuaState::Protected(int count, int results, int handler) {
    if (lua_pcall(L, count, results, handler) == 0) return;
    throw ScriptError(lua_isstring(L, -1) ? std::string(TextAt(L, -1)) : "a script error without a text");
}

Results LuaState::CallTop(std::span<const Argument> arguments) {
    // With the function at 5, the handler goes to 6 and a copy of the function to 7, since
    // lua_pcall needs the handler below what it calls. Results then start at 7.
    const int handler = lua_gettop(L) + 1;
    PushKept(kept.traceback);
    lua_pushvalue(L, -2);
    return Call(handler, handler + 1, arguments);
}

Results LuaState::Call(int handler, int function, std::span<const Argument> arguments) {
    PushArguments(arguments);
    Protected(static_cast<int>(arguments.size()), LUA_MULTRET, handler);
    return ResultsFrom(function);
}

Results LuaState::CallPath(int handler, int function, std::span<const Argument> arguments, bool& found) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    PushArguments(arguments);
    Protected(static_cast<int>(arguments.size()) + 1, LUA_MULTRET, handler);
    // Only a lone result can be the sentinel. Comparing the top first also keeps lua_topointer off
    // an empty slot when the function returned nothing.
    found = lua_gettop(L) != function || lua_topointer(L, function) != kept.missing;
    return found ? ResultsFrom(function) : Results();
}

void LuaState::PushArguments(std::span<const Argument> arguments) {
    if (arguments.size() > LUA_MINSTACK && !lua_checkstack(L, static_cast<int>(arguments.size()) + LUA_MINSTACK)) {
        throw ScriptError("too many arguments");
    }
    for (const Argument& argument : arguments) Push(*this, *argument.type, argument.value);
}

Results LuaState::ResultsFrom(int function) {
    const int last = lua_gettop(L);
    return last < function ? Results() : ReadResults(*this, function, last);
}

void LuaState::PushPathCall(std::string_view table, std::string_view name, int count) {
    const std::uint64_t where = reinterpret_cast<std::uintptr_t>(table.data()) * 31 +
                                reinterpret_cast<std::uintptr_t>(name.data()) + static_cast<std::uint64_t>(count);
    // The top 8 bits of the product choose one of 256 entries, and a colliding path takes the
    // entry over. Equal addresses are not enough for a match, because a caller may reuse a buffer
    // for another name, so the texts are compared too.
    PathCall& entry = _pathCalls[where * 0x9E37'79B9'7F4A'7C15 >> (64 - kPathCallBits)];
    if (entry.name == name.data() && entry.table == table.data() && entry.count == count &&
        SameText(entry.nameText, name) && SameText(entry.tableText, table)) {
        return PushKept(entry.call);
    }
    // No real count is negative, so an entry left half made by an exception never matches.
    entry.count = -1;  // until it is made again
    const int first = lua_gettop(L) + 1;
    PushKept(kept.makePathCall);
    PushText(L, table);
    PushText(L, name);
    lua_pushinteger(L, count);
    // By segment, as a path is walked: "a.b" is a, then b; an empty path is no segment at all.
    for (std::string_view path : {table, name}) {
        while (!path.empty()) {
            const size_t length = std::min(path.find('.'), path.size());
            if (!lua_checkstack(L, LUA_MINSTACK)) throw ScriptError("a path of too many segments");
            PushText(L, path.substr(0, length));
            path.remove_prefix(std::min(length + 1, path.size()));
        }
    }
    // The two views set below point into these Lua strings, and hold only while the registry keeps
    // them.
    lua_pushvalue(L, first + 1);
    KeepIn(entry.tableString);
    lua_pushvalue(L, first + 2);
    KeepIn(entry.nameString);
    entry.tableText = TextAt(L, first + 1);
    entry.nameText = TextAt(L, first + 2);
    // Above `first` lie table, name, count and the segments, so `a.b` and `c` make six arguments.
    // The result takes the place at `first`, where the caller expects the function.
    CallRaw(lua_gettop(L) - first, 1);
    lua_pushvalue(L, -1);
    KeepIn(entry.call);
    entry.table = table.data();
    entry.name = name.data();
    entry.count = count;
}

void LuaState::KeepIn(int& reference) {
    if (reference == LUA_NOREF) {
        reference = Keep();
    } else {
        lua_rawseti(L, LUA_REGISTRYINDEX, reference);
    }
}

void LuaState::CallRaw(int count, int results) {
    // With a function at 3 and arguments at 4 and 5, the handler slips in at 3, results start at
    // 4, and removing the handler moves them down to 3.
    const int handler = lua_gettop(L) - count;
    PushKept(kept.traceback);
    lua_insert(L, handler);
    Protected(count, results, handler);
    lua_remove(L, handler);
}

void LuaState::Load(std::string_view source, std::string_view chunkName) {
    // Text only: the virtual machine does not check bytecode.
    if (luaL_loadbufferx(L, source.data(), source.size(), ("@" + std::string(chunkName)).c_str(), "t") != 0) {
        throw ScriptError(std::string(TextAt(L, -1)));
    }
}

int LuaState::PushField(int type, std::string_view key) {
    if (type != LUA_TTABLE && type != LUA_TUSERDATA) return lua_pushnil(L), LUA_TNIL;
    if (type == LUA_TTABLE) {
        PushText(L, key);
        lua_rawget(L, -2);
        const int found = lua_type(L, -1);
        // The raw look-up settles the common cases without a protected call. Only nil in a table
        // with a metatable goes on; the pop drops both, so the container is on top again for
        // `index`.
        if (found != LUA_TNIL || !lua_getmetatable(L, -2)) return found;
        lua_pop(L, 2);
    }
    PushKept(kept.index);
    lua_pushvalue(L, -2);
    PushText(L, key);
    CallRaw(2, 1);
    return lua_type(L, -1);
}

ScriptRef LuaState::MakeReference(int index) {
    return _closed ? ScriptRef() : ScriptRef(std::make_shared<LuaReference>(*this, index));
}

void LuaState::PushReference(const ScriptObject* reference) {
    const auto* ours = static_cast<const LuaReference*>(reference);
    // PushInto pushes nothing when it answers false, so nil keeps the stack at exactly one more
    // value.
    if (!ours || !ours->PushInto(*this)) lua_pushnil(L);
}

void LuaState::PushError(Binding& binding, const std::exception& error) {
    lua_State* L = binding.state.L;
    // A plain exception reads like `a/b:12: Class.member: text`; a complete one gets only the
    // script position in front.
    const bool complete = dynamic_cast<const BindingError*>(&error) || dynamic_cast<const ScriptError*>(&error);
    luaL_where(L, 1);
    PushText(L, complete ? error.what() : binding.name + ": " + error.what());
    lua_concat(L, 2);
}

}  // namespace kavrix
