#include "engine/script/lua_userdata.h"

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
    if (auto* box = BoxAt<ObjectBox>(L, 1)) {
        box->object = nullptr;
    } else if (auto* container = BoxAt<ContainerBox>(L, 1)) {
        *container = {.type = container->type};
    } else if (auto* value = BoxAt<StructBox>(L, 1)) {
        value->tag = 0;
        if (value->type->destroy) value->type->destroy(value->value());
    }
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
    const ObjectId id = object->objectId();
    state.PushKept(state.kept.objects);
    lua_rawgeti(L, -1, static_cast<int>(id.slot));
    auto* box = static_cast<ObjectBox*>(lua_touserdata(L, -1));
    if (!box || box->object.id() != id) {
        lua_pop(L, 1);
        // Pinned before anything is allocated: a collection could release the object's last other owner.
        Ref reference(object);
        if (state.lastPushed.type != &typeid(*object)) {
            const ClassInfo& info = object->GetClass();
            state.lastPushed = {&typeid(*object), &info, MetatableOf(state, info, true)};
        }
        const auto [type, info, metatable] = state.lastPushed;
        box = &NewBox(L, ObjectBox{.info = info, .object = std::move(reference)});
        state.PushKept(metatable);
        lua_setmetatable(L, -2);
        lua_pushvalue(L, -1);
        lua_rawseti(L, -3, static_cast<int>(id.slot));
    }
    // An object that was first seen during its construction had no owner yet.
    if (!box->object.pin()) box->object = Ref(id, keeper ? keeper : object->weak_from_this().lock());
    lua_replace(L, -2);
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
