// The three forms that a native value takes inside Lua. Each begins with a tag, by which it is told from the userdata
// of other libraries without a look at its metatable.
#pragma once

#include "engine/script/lua_state.h"

namespace kavrix {

// A reference to an object. There is one for each object, for as long as a script holds it. It has nothing to release
// and so no finalizer: what keeps a shared object alive for it is in `LuaState::pins`.
struct ObjectBox {
    static constexpr std::uint64_t kTag = 0xB0C5'7A41'9E3D'0001;
    // Null once the object is destroyed.
    Object* get() const { return id.Resolve(); }
    std::uint64_t tag = kTag;
    const ClassInfo* info;
    ObjectId id;
};

// A struct, whose value follows this header.
struct StructBox {
    static constexpr std::uint64_t kTag = 0xB0C5'7A41'9E3D'0002;
    void* value() { return this + 1; }
    std::uint64_t tag = kTag;
    const TypeInfo* type;
};

// A list, a map or a native function: either owned (or shared) through `pin`, or a view of a field of `owner`.
struct ContainerBox {
    static constexpr std::uint64_t kTag = 0xB0C5'7A41'9E3D'0003;
    // Throws when the owner has been destroyed.
    void* value() const;
    std::uint64_t tag = kTag;
    const TypeInfo* type;
    void* data;
    std::shared_ptr<void> pin;
    Ref owner;
};

template <class Box>
Box* BoxAt(lua_State* L, int index) {
    void* memory = lua_touserdata(L, index);
    const bool ours =
        memory && lua_objlen(L, index) >= sizeof(Box) && *static_cast<std::uint64_t*>(memory) == Box::kTag;
    return ours ? static_cast<Box*>(memory) : nullptr;
}

// `keeper` stands in as the owner of an object that is a field of another.
void PushObject(LuaState& state, Object* object, const std::shared_ptr<void>& keeper = nullptr);
void PushStruct(LuaState& state, const TypeInfo& type, const void* value);
void PushContainer(LuaState& state, const TypeInfo& type, void* data, std::shared_ptr<void> pin, Ref owner = {});
// The box's object, with the owner that keeps it alive for the machine.
Ref RefOf(const LuaState& state, const ObjectBox& box);

// Makes the caches that keep one Lua value for each native one.
void OpenUserdata(LuaState& state);
// Pushes a metatable that scripts cannot see. With `finalize`, collection releases what the box holds.
void PushBoxMetatable(LuaState& state, const std::string& name, bool finalize);

}  // namespace kavrix
