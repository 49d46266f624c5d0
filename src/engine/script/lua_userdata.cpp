#include "engine/script/lua_userdata.h"

#include <optional>

#include "engine/script/lua_classes.h"

namespace kavrix {
namespace {

template <class Box>
Box& NewBox(lua_State* L, Box box, size_t extra = 0) {
    return *std::construct_at(static_cast<Box*>(lua_newuserdata(L, sizeof(Box) + extra)), std::move(box));
}

// A box is left harmless, not destroyed: another finalizer may still reach it.
int Finalize(Binding& binding) {
    lua_State* L = binding.state.L;
    if (auto* container = BoxAt<ContainerBox>(L, 1)) {
        *container = {.type = container->type};
    } else if (auto* value = BoxAt<StructBox>(L, 1)) {
        value->tag = 0;
        if (value->type->destroy) value->type->destroy(value->value());
    }
    return 0;
}

// Object slots are small numbers that are reused, so the table of boxes is an array, which grows here before a slot
// would fall outside it. Left to Lua, a rehash after a collection had emptied much of the array would move the slots
// into the hash part, and the table would be rebuilt again and again. This replaces the table on top of the stack.
void Grow(LuaState& state, std::uint32_t slot) {
    lua_State* L = state.L;
    state.objectSlots = std::max({state.objectSlots * 2, slot + 1, std::uint32_t{256}});
    lua_createtable(L, static_cast<int>(state.objectSlots), 0);
    lua_getmetatable(L, -2);
    lua_setmetatable(L, -2);
    for (lua_pushnil(L); lua_next(L, -3);) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, -4);
    }
    lua_pushvalue(L, -1);
    lua_rawseti(L, LUA_REGISTRYINDEX, state.kept.objects);
    lua_remove(L, -2);
}

// Stores the box on top of the stack under its slot.
void StoreBox(LuaState& state, std::uint32_t slot) {
    lua_State* L = state.L;
    state.PushKept(state.kept.objects);
    if (slot >= state.objectSlots) Grow(state, slot);
    lua_pushvalue(L, -2);
    lua_rawseti(L, -2, static_cast<int>(slot));
    lua_pop(L, 1);
}

void PushSentinel(LuaState& state) {
    lua_newuserdata(state.L, 0);
    state.PushKept(state.kept.sentinelMetatable);
    lua_setmetatable(state.L, -2);
    lua_pop(state.L, 1);
}

// Lets go of the owners whose boxes are gone. It runs as the finalizer of a sentinel that nothing refers to, and so
// once in every collection cycle, after the cycle has cleared the boxes that it took from the weak table of boxes.
int ReleaseCollectedPins(lua_State* thread) {
    auto& state = *static_cast<LuaState*>(lua_touserdata(thread, lua_upvalueindex(1)));
    // A closing machine lets go of them all when it is closed.
    if (state.closed()) return 0;
    const auto outer = std::exchange(state.L, thread);
    // By index, and one at a time: an object that is let go may push others, and so grow the pins or the table.
    std::optional<std::uint32_t> tableSize;
    for (std::uint32_t slot = 0; slot < state.pins.size(); ++slot) {
        if (!state.pins[slot].owner) continue;
        if (tableSize != state.objectSlots) {
            lua_settop(thread, 0);
            state.PushKept(state.kept.objects);
            tableSize = state.objectSlots;
        }
        lua_rawgeti(thread, -1, static_cast<int>(slot));
        const auto* box = static_cast<const ObjectBox*>(lua_touserdata(thread, -1));
        LuaState::Pin& pin = state.pins[slot];
        const bool held = box && box->id == ObjectId{slot, pin.generation};
        lua_pop(thread, 1);
        if (!held) {
            const auto released = std::move(pin.owner);
        }
    }
    lua_settop(thread, 0);
    PushSentinel(state);
    state.L = outer;
    return 0;
}

int KeepWeakTable(LuaState& state) {
    lua_newtable(state.L);
    lua_newtable(state.L);
    lua_pushliteral(state.L, "v");
    lua_setfield(state.L, -2, "__mode");
    lua_setmetatable(state.L, -2);
    return state.Keep();
}

}  // namespace

void* ContainerBox::value() const {
    if (!data || (owner.id() != ObjectId() && !owner)) throw NullReferenceError("it belongs to a destroyed object");
    return data;
}

void PushObject(LuaState& state, Object* object, const std::shared_ptr<void>& keeper) {
    lua_State* L = state.L;
    if (!object || !object->alive()) return lua_pushnil(L);
    // An object whose id nobody has asked for cannot have a box yet.
    const bool known = object->known();
    const ObjectId id = object->objectId();
    const ObjectBox* box = nullptr;
    if (known) {
        state.PushKept(state.kept.objects);
        lua_rawgeti(L, -1, static_cast<int>(id.slot));
        lua_replace(L, -2);
        box = static_cast<const ObjectBox*>(lua_touserdata(L, -1));
    }
    // Pinned before anything is allocated: a collection could release the object's last other owner.
    std::shared_ptr<void> owner;
    if (!box || box->id != id) {
        if (known) lua_pop(L, 1);
        owner = object->weak_from_this().lock();
        if (state.lastPushed.type != &typeid(*object)) {
            const ClassInfo& info = object->GetClass();
            state.lastPushed = {&typeid(*object), &info, MetatableOf(state, info, false)};
        }
        const auto [type, info, metatable] = state.lastPushed;
        NewBox(L, ObjectBox{.info = info, .id = id});
        state.PushKept(metatable);
        lua_setmetatable(L, -2);
        StoreBox(state, id.slot);
    }
    if (id.slot >= state.pins.size()) state.pins.resize(std::max<std::size_t>(state.objectSlots, id.slot + 1));
    LuaState::Pin& pin = state.pins[id.slot];
    if (pin.generation != id.generation) pin = {id.generation, nullptr};
    // An object that was first seen during its construction had no owner yet.
    if (!pin.owner) pin.owner = owner ? std::move(owner) : keeper ? keeper : object->weak_from_this().lock();
}

Ref RefOf(const LuaState& state, const ObjectBox& box) {
    const std::uint32_t slot = box.id.slot;
    const bool pinned = slot < state.pins.size() && state.pins[slot].generation == box.id.generation;
    return Ref(box.id, pinned ? state.pins[slot].owner : nullptr);
}

void PushStruct(LuaState& state, const TypeInfo& type, const void* value) {
    StructBox& box = NewBox(state.L, StructBox{.type = &type}, type.size);
    type.construct(box.value());
    state.PushKept(MetatableOf(state, type.classInfo(), type.destroy != nullptr));
    lua_setmetatable(state.L, -2);
    type.assign(box.value(), value);
}

void PushContainer(LuaState& state, const TypeInfo& type, void* data, std::shared_ptr<void> pin, Ref owner) {
    lua_State* L = state.L;
    state.PushKept(state.kept.containers);
    lua_pushlightuserdata(L, data);
    lua_rawget(L, -2);
    const auto* known = static_cast<ContainerBox*>(lua_touserdata(L, -1));
    if (!known || known->data != data || known->type != &type || known->owner != owner) {
        lua_pop(L, 1);
        NewBox(L, ContainerBox{.type = &type, .data = data, .pin = std::move(pin), .owner = std::move(owner)});
        const LuaState::Kept& kept = state.kept;
        state.PushKept(type.list ? kept.listMetatable : type.map ? kept.mapMetatable : kept.functionMetatable);
        lua_setmetatable(L, -2);
        lua_pushlightuserdata(L, data);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_replace(L, -2);
}

void OpenUserdata(LuaState& state) {
    state.kept.objects = KeepWeakTable(state);
    state.kept.containers = KeepWeakTable(state);
    lua_newtable(state.L);
    lua_pushlightuserdata(state.L, &state);
    lua_pushcclosure(state.L, ReleaseCollectedPins, 1);
    lua_setfield(state.L, -2, "__gc");
    state.kept.sentinelMetatable = state.Keep();
    PushSentinel(state);
}

void PushBoxMetatable(LuaState& state, const std::string& name, bool finalize) {
    lua_newtable(state.L);
    PushText(state.L, name);
    lua_setfield(state.L, -2, "__metatable");
    if (!finalize) return;
    state.PushFunction<Finalize>({state, name});
    lua_setfield(state.L, -2, "__gc");
}

}  // namespace kavrix
