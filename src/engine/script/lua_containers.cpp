/*
 * Lets Lua index, change and call native lists, maps and functions held in userdata boxes. The
 * body of each list or map function first builds a List or Map, which checks the box at index 1
 * and owns the frame for converted arguments until the body returns. Reads by key try Count,
 * Length and the method table before the elements. OpenContainers builds the three metatables and
 * keeps them in the state.
 */
#include "engine/script/lua_containers.h"

#include "engine/base/format.h"
#include "engine/reflect/storage.h"
#include "engine/script/lua_calls.h"
#include "engine/script/lua_userdata.h"
#include "engine/script/lua_values.h"

namespace kavrix {
namespace {

// The list or map at stack index 1.
struct Self {
    Self(Binding& binding, Kind kind) : state(binding.state), L(state.L), type(TypeAt(L, kind)) {}

    static const TypeInfo& TypeAt(lua_State* L, Kind kind) {
        const auto* box = BoxAt<ContainerBox>(L, 1);
        // With `list.Add(5)` index 1 holds 5 and not the list, so a missing colon ends here.
        if (!box || box->type->kind != kind) throw std::invalid_argument("call it with a colon");
        return *box->type;
    }

    int Answer(size_t count) const { return lua_pushnumber(L, static_cast<double>(count)), 1; }
    void* Argument(int index, const TypeInfo& wanted) { return ReadOrThrow(state, index, wanted, frame); }

    // Pushes the count or the method that the text at index 2 names, if it names one.
    bool PushMember(size_t count) const {
        if (lua_type(L, 2) != LUA_TSTRING) return false;
        // In a map with text keys, these names and those of the methods win over an entry with the
        // same key; ContainsKey still sees the entry.
        if (TextAt(L, 2) == "Count" || TextAt(L, 2) == "Length") return Answer(count);
        lua_getmetatable(L, 1);
        lua_getfield(L, -1, "methods");
        lua_pushvalue(L, 2);
        lua_rawget(L, -2);
        return !lua_isnil(L, -1);
    }

    LuaState& state;
    lua_State* L;
    const TypeInfo& type;
    // Members are set in the order of their declaration, so TypeAt has already thrown if there is
    // no box here.
    void* data = BoxAt<ContainerBox>(L, 1)->value();
    ValueFrame frame;
};

struct List : Self {
    explicit List(Binding& binding) : Self(binding, Kind::List) {}

    size_t size() const { return type.list->size(data); }
    void* operator[](size_t index) const { return type.At(data, index); }

    // Lists count from 0, and `end` is the first index refused: with three elements, a read passes
    // 3 and allows 0 to 2, while ListInsert passes 4 and allows 3 as well.
    size_t Position(size_t end) {
        const int index = detail::Cast<int>(Argument(2, TypeOf<int>()));
        if (index < 0 || static_cast<size_t>(index) >= end) {
            throw std::out_of_range(Format("index {0} is outside a list of {1}", index, size()));
        }
        return index;
    }
    void Resize(size_t size) const {
        if (!ResizeList(type, data, size)) throw std::logic_error("its size is fixed");
    }
    int Insert(size_t position, int valueIndex) {
        // Read before the list grows, so a value that does not convert leaves the list as it was.
        const void* value = Argument(valueIndex, *type.element);
        Resize(size() + 1);
        // From the end down, so that no element is overwritten before it has moved. Inserting x at
        // 1 in a, b gives a, b, b and then a, x, b.
        for (size_t i = size() - 1; i > position; --i) type.element->assign((*this)[i], (*this)[i - 1]);
        return type.element->assign((*this)[position], value), 0;
    }
};

int ListIndex(Binding& binding) {
    List list(binding);
    if (!list.PushMember(list.size())) Push(list.state, *list.type.element, list[list.Position(list.size())]);
    return 1;
}

// Replaces an element but does not add one: an index equal to the size throws. Nothing is assigned
// if the value or the index fails.
int ListNewIndex(Binding& binding) {
    List list(binding);
    const void* value = list.Argument(3, *list.type.element);
    return list.type.element->assign(list[list.Position(list.size())], value), 0;
}

int ListLength(Binding& binding) {
    const List list(binding);
    return list.Answer(list.size());
}

int ListToTable(Binding& binding) {
    const List list(binding);
    lua_createtable(list.L, static_cast<int>(list.size()), 0);
    for (size_t i = 0; i < list.size(); ++i) {
        Push(list.state, *list.type.element, list[i]);
        // Index 0 of the list becomes 1 in the table, where Lua's own arrays begin.
        lua_rawseti(list.L, -2, static_cast<int>(i + 1));
    }
    return 1;
}

int ListAdd(Binding& binding) {
    List list(binding);
    return list.Insert(list.size(), 2);
}

int ListInsert(Binding& binding) {
    List list(binding);
    return list.Insert(list.Position(list.size() + 1), 3);
}

int ListRemoveAt(Binding& binding) {
    List list(binding);
    // Comes before the shift, so that a refusal by Resize leaves the elements in their places.
    if (!list.type.list->resize) list.Resize(0);
    for (size_t i = list.Position(list.size()) + 1; i < list.size(); ++i)
        list.type.element->assign(list[i - 1], list[i]);
    // Position throws on an empty list, so the size is at least 1 here and cannot wrap.
    return list.Resize(list.size() - 1), 0;
}

int ListClear(Binding& binding) { return List(binding).Resize(0), 0; }

struct Map : Self {
    explicit Map(Binding& binding) : Self(binding, Kind::Map) {}

    const MapOps& ops = *type.map;
    void* Key() { return Argument(2, *type.key); }
};

int MapIndex(Binding& binding) {
    Map map(binding);
    if (map.PushMember(map.ops.size(map.data))) return 1;
    const void* value = map.ops.find(map.data, map.Key());
    return value ? (Push(map.state, *map.type.element, value), 1) : 0;
}

int MapNewIndex(Binding& binding) {
    Map map(binding);
    if (lua_isnil(map.L, 3)) return map.ops.erase(map.data, map.Key()), 0;
    // Converted before `insert`, so a value that fails leaves no new entry behind.
    const void* value = map.Argument(3, *map.type.element);
    return map.type.element->assign(map.ops.insert(map.data, map.Key()), value), 0;
}

int MapContainsKey(Binding& binding) {
    Map map(binding);
    return lua_pushboolean(map.L, map.ops.find(map.data, map.Key()) != nullptr), 1;
}

int MapToTable(Binding& binding) {
    const Map map(binding);
    lua_newtable(map.L);
    map.ops.visit(map.data, [&](const void* key, void* value) {
        Push(map.state, *map.type.key, key);
        Push(map.state, *map.type.element, value);
        // A Lua table takes no nil key, so such an entry is left out.
        lua_isnil(map.L, -2) ? lua_pop(map.L, 2) : lua_rawset(map.L, -3);
    });
    return 1;
}

// Adds a function to the table on top of the stack.
template <int (*Body)(Binding&)>
void Define(LuaState& state, const std::string& owner, const char* name) {
    // A metamethod goes by the owner's name alone, as "list", and a method by both, as "list.Add".
    state.PushFunction<Body>({state, name[0] == '_' ? owner : owner + "." + name});
    lua_setfield(state.L, -2, name);
}

}  // namespace

void OpenContainers(LuaState& state) {
    PushBoxMetatable(state, "list", true);
    Define<ListIndex>(state, "list", "__index");
    Define<ListNewIndex>(state, "list", "__newindex");
    Define<ListLength>(state, "list", "__len");
    lua_newtable(state.L);
    Define<ListToTable>(state, "list", "ToTable");
    Define<ListAdd>(state, "list", "Add");
    Define<ListInsert>(state, "list", "Insert");
    Define<ListRemoveAt>(state, "list", "RemoveAt");
    Define<ListClear>(state, "list", "Clear");
    // PushMember reads this field by name; the methods need a table of their own because `__index`
    // is a function here.
    lua_setfield(state.L, -2, "methods");
    state.kept.listMetatable = state.Keep();

    PushBoxMetatable(state, "map", true);
    Define<MapIndex>(state, "map", "__index");
    Define<MapNewIndex>(state, "map", "__newindex");
    lua_newtable(state.L);
    Define<MapToTable>(state, "map", "ToTable");
    Define<MapContainsKey>(state, "map", "ContainsKey");
    lua_setfield(state.L, -2, "methods");
    state.kept.mapMetatable = state.Keep();

    PushBoxMetatable(state, "native function", true);
    Define<CallNativeFunction>(state, "native function", "__call");
    state.kept.functionMetatable = state.Keep();
}

}  // namespace kavrix
