// The shape of a C++ type, erased: enough for the Lua bridge, the JSON loader and the cloner to handle a value of it
// without a template of their own. Every TypeInfo is a compile-time constant, and its address is its identity.
//
// Understood are: bool, integers, floats, enumerations, std::string and string_view; classes derived from Object by
// reference, pointer, Handle or shared_ptr; other described classes by value; std::optional, vector, array, span,
// shared_ptr<vector> and maps of these; std::function; Ref, Value, ScriptRef and `const ClassInfo&`.
// A 64-bit integer (size_t too) reaches Lua boxed, so counts are bound as int.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflect/handle.h"

namespace kavrix {

class ScriptRef;
class Value;
struct TypeInfo;

enum class Kind : std::uint8_t {
    Bool,
    Integer,  // enumerations too: they have a class
    Float,
    Double,
    Text,
    TextView,
    Struct,
    Reference,
    Optional,
    List,
    SharedList,
    Map,
    Function,
    Dynamic,  // Value
    Script,   // ScriptRef
    Class,    // const ClassInfo*
};

enum class Holding : std::uint8_t { Embedded, Required, Pointer, Handle, Shared, Any };

struct ReferenceOps {
    Holding holding;
    bool (*accepts)(const Object& object);
    Object* (*get)(const void* reference);
    void (*set)(void* reference, Object* object);  // null for an embedded object
};

// Of std::optional and of a shared list.
struct WrapperOps {
    void* (*get)(const void* wrapper);  // null when empty
    void* (*emplace)(void* wrapper);
    std::shared_ptr<void> (*share)(const void* wrapper) = nullptr;
    void (*adopt)(void* wrapper, const std::shared_ptr<void>& owner, void* list) = nullptr;
};

struct ListOps {
    size_t (*size)(const void* list);
    void* (*data)(const void* list);
    void (*resize)(void* list, size_t size);  // null when the size is fixed
};

struct MapOps {
    size_t (*size)(const void* map);
    void* (*find)(const void* map, const void* key);
    void* (*insert)(void* map, const void* key);  // the entry, new or old
    void (*erase)(void* map, const void* key);
    void (*visit)(const void* map, const std::function<void(const void* key, void* value)>& visitor);
};

struct Parameter {
    const TypeInfo* type;
    bool out;
};

// How to call something: `arguments` point at values of the parameters' types, and `result` at a constructed one.
struct Signature {
    std::span<const Parameter> parameters;
    const TypeInfo* result;  // null for void
    void (*invoke)(const void* target, void* const* arguments, void* result);
};

struct FunctionOps {
    const Signature* signature;  // its target is the std::function
    bool (*empty)(const void* function);
    const ScriptRef* (*script)(const void* function);  // null for a native function
    void (*bind)(void* function, const ScriptRef& script);
};

struct TypeInfo {
    Kind kind;
    bool isSigned = false;
    size_t size = 0;
    void (*construct)(void* memory) = nullptr;  // null: all bytes zero
    void (*destroy)(void* value) = nullptr;     // null: nothing to do
    void (*assign)(void* to, const void* from) = nullptr;
    ClassInfo& (*classInfo)() = nullptr;  // of an enumeration, a struct or a referenced class
    const TypeInfo* element = nullptr;    // of an optional, a list or a map; the list of a shared list
    const TypeInfo* key = nullptr;
    const ReferenceOps* reference = nullptr;
    const WrapperOps* wrapper = nullptr;
    const ListOps* list = nullptr;
    const MapOps* map = nullptr;
    const FunctionOps* function = nullptr;

    void* At(const void* items, size_t index) const {
        return static_cast<char*>(list->data(items)) + index * element->size;
    }
    // For messages.
    std::string Name() const;
};

namespace detail {

ClassInfo& MakeClass(const std::type_info& type);

template <class T>
ClassInfo& MutableClassOf() {
    static ClassInfo& info = MakeClass(typeid(T));
    return info;
}

template <class T>
struct Shape;

// How a `T&` to an object travels: a pointer that may not be null.
template <class T>
struct Required {
    Required() = default;
    Required(const T& value) : object(const_cast<T*>(&value)) {}
    operator T&() const { return *object; }
    T* object = nullptr;
};

struct ClassArgument {
    ClassArgument() = default;
    ClassArgument(const ClassInfo& value) : info(&value) {}
    operator const ClassInfo&() const { return *info; }
    const ClassInfo* info = nullptr;
};

// The type in which a parameter or result of type T is held during a call.
template <class T>
struct Carrier {
    using type = T;
};
template <std::derived_from<Object> T>
struct Carrier<T> {
    using type = Required<T>;
};
template <>
struct Carrier<ClassInfo> {
    using type = ClassArgument;
};
template <>
struct Carrier<const char*> {
    using type = std::string_view;
};
template <size_t N>
struct Carrier<char[N]> {
    using type = std::string_view;
};
template <>
struct Carrier<std::nullptr_t> {
    using type = Object*;
};
template <class T>
struct Carrier<std::span<T>> {
    using type = std::vector<std::remove_const_t<T>>;
};
template <class T>
using CarrierOf = typename Carrier<std::remove_cvref_t<T>>::type;

// `value` as its carrier: the value itself where that is its own type.
template <class T>
decltype(auto) Carry(const T& value) {
    if constexpr (std::is_same_v<CarrierOf<T>, T>) {
        return value;
    } else if constexpr (requires { typename CarrierOf<T>::allocator_type; }) {
        return CarrierOf<T>(value.begin(), value.end());
    } else {
        return CarrierOf<T>(value);
    }
}

template <class T>
T& Cast(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

template <class T>
constexpr TypeInfo WithLifetime(TypeInfo info) {
    static_assert(alignof(T) <= alignof(void*), "over-aligned types cannot be reflected");
    info.size = sizeof(T);
    if constexpr (!std::is_scalar_v<T>) info.construct = [](void* memory) { ::new (memory) T(); };
    if constexpr (!std::is_trivially_destructible_v<T>) info.destroy = [](void* value) { Cast<T>(value).~T(); };
    info.assign = [](void* to, const void* from) { Cast<T>(to) = Cast<T>(from); };
    return info;
}

template <class T>
constexpr TypeInfo PlainShape() {
    if constexpr (std::is_same_v<T, bool>) {
        return {.kind = Kind::Bool};
    } else if constexpr (std::is_integral_v<T>) {
        return {.kind = Kind::Integer, .isSigned = std::is_signed_v<T>};
    } else if constexpr (std::is_enum_v<T>) {
        return {Kind::Integer, std::is_signed_v<std::underlying_type_t<T>>, 0, {}, {}, {}, MutableClassOf<T>};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {.kind = sizeof(T) == sizeof(float) ? Kind::Float : Kind::Double};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {.kind = Kind::Text};
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return {.kind = Kind::TextView};
    } else if constexpr (std::is_same_v<T, Value>) {
        return {.kind = Kind::Dynamic};
    } else if constexpr (std::is_same_v<T, ScriptRef>) {
        return {.kind = Kind::Script};
    } else if constexpr (std::is_same_v<T, ClassArgument>) {
        return {.kind = Kind::Class};
    } else {
        static_assert(std::is_class_v<T>, "this type cannot be reflected");
        return {.kind = Kind::Struct, .classInfo = MutableClassOf<T>};
    }
}

template <class T>
struct Shape {
    static constexpr TypeInfo info = WithLifetime<T>(PlainShape<T>());
};

template <class T>
bool IsInstance([[maybe_unused]] const Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
        return true;
    } else {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
}

template <class Holder, class Target, Holding holding>
struct ReferenceShape {
    using T = std::remove_const_t<Target>;
    static_assert(std::derived_from<T, Object>, "only classes derived from Object are reflected by reference");

    static Object* Get(const void* reference) {
        if constexpr (holding == Holding::Required) {
            return Cast<Holder>(reference).object;
        } else if constexpr (holding == Holding::Pointer) {
            return const_cast<T*>(Cast<Holder>(reference));
        } else {
            return const_cast<T*>(Cast<Holder>(reference).get());
        }
    }
    static void Set(void* reference, Object* object) {
        T* typed = static_cast<T*>(object);
        if constexpr (holding == Holding::Required) {
            Cast<Holder>(reference).object = typed;
        } else if constexpr (holding == Holding::Shared) {
            Cast<Holder>(reference) = typed ? SharedFrom(*typed) : nullptr;
        } else {
            Cast<Holder>(reference) = typed;
        }
    }
    static constexpr ReferenceOps ops{holding, IsInstance<T>, Get, Set};
    static constexpr TypeInfo info =
        WithLifetime<Holder>({.kind = Kind::Reference, .classInfo = MutableClassOf<T>, .reference = &ops});
};

template <class T>
struct Shape<Required<T>> : ReferenceShape<Required<T>, T, Holding::Required> {};
template <class T>
struct Shape<T*> : ReferenceShape<T*, T, Holding::Pointer> {};
template <class T>
struct Shape<Handle<T>> : ReferenceShape<Handle<T>, T, Holding::Handle> {};
template <class T>
struct Shape<std::shared_ptr<T>> : ReferenceShape<std::shared_ptr<T>, T, Holding::Shared> {};
template <>
struct Shape<Ref> : ReferenceShape<Ref, Object, Holding::Any> {};

// An object that is a field of another, such as an Event.
template <std::derived_from<Object> T>
struct Shape<T> {
    static constexpr ReferenceOps ops{Holding::Embedded, IsInstance<T>,
                                      [](const void* object) -> Object* { return &Cast<T>(object); }, nullptr};
    static constexpr TypeInfo info{
        .kind = Kind::Reference, .size = sizeof(T), .classInfo = MutableClassOf<T>, .reference = &ops};
};

template <class T>
struct Shape<std::optional<T>> {
    using Holder = std::optional<T>;
    static constexpr WrapperOps ops{
        [](const void* holder) -> void* { return Cast<Holder>(holder) ? &*Cast<Holder>(holder) : nullptr; },
        [](void* holder) -> void* { return &*(Cast<Holder>(holder) = T()); }};
    static constexpr TypeInfo info =
        WithLifetime<Holder>({.kind = Kind::Optional, .element = &Shape<T>::info, .wrapper = &ops});
};

template <class List>
struct ListShape {
    using T = typename List::value_type;
    static constexpr ListOps MakeOps() {
        ListOps made{[](const void* list) { return Cast<List>(list).size(); },
                     [](const void* list) -> void* { return Cast<List>(list).data(); }, nullptr};
        if constexpr (requires { typename List::allocator_type; }) {
            made.resize = [](void* list, size_t size) { Cast<List>(list).resize(size); };
        }
        return made;
    }
    static constexpr ListOps ops = MakeOps();
    static constexpr TypeInfo info = WithLifetime<List>({.kind = Kind::List, .element = &Shape<T>::info, .list = &ops});
};

template <class T>
struct Shape<std::vector<T>> : ListShape<std::vector<T>> {};
template <class T, size_t N>
struct Shape<std::array<T, N>> : ListShape<std::array<T, N>> {};

template <class T>
struct Shape<std::shared_ptr<std::vector<T>>> {
    using List = std::vector<T>;
    using Holder = std::shared_ptr<List>;
    static constexpr WrapperOps ops{
        [](const void* holder) -> void* { return Cast<Holder>(holder).get(); },
        [](void* holder) -> void* { return (Cast<Holder>(holder) = std::make_shared<List>()).get(); },
        [](const void* holder) -> std::shared_ptr<void> { return Cast<Holder>(holder); },
        [](void* holder, const std::shared_ptr<void>& owner, void* list) {
            Cast<Holder>(holder) = Holder(owner, &Cast<List>(list));
        }};
    static constexpr TypeInfo info =
        WithLifetime<Holder>({.kind = Kind::SharedList, .element = &Shape<List>::info, .wrapper = &ops});
};

template <class T>
concept MapLike = requires {
    typename T::mapped_type;
};

template <MapLike Map>
struct Shape<Map> {
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;
    static constexpr MapOps ops{[](const void* map) -> size_t { return Cast<Map>(map).size(); },
                                [](const void* map, const void* key) -> void* {
                                    const auto found = Cast<Map>(map).find(Cast<Key>(key));
                                    return found == Cast<Map>(map).end() ? nullptr
                                                                         : const_cast<Mapped*>(&found->second);
                                },
                                [](void* map, const void* key) -> void* { return &Cast<Map>(map)[Cast<Key>(key)]; },
                                [](void* map, const void* key) { Cast<Map>(map).erase(Cast<Key>(key)); },
                                [](const void* map, const std::function<void(const void*, void*)>& visitor) {
                                    for (const auto& [key, value] : Cast<Map>(map))
                                        visitor(&key, const_cast<Mapped*>(&value));
                                }};
    static constexpr TypeInfo info =
        WithLifetime<Map>({.kind = Kind::Map, .element = &Shape<Mapped>::info, .key = &Shape<Key>::info, .map = &ops});
};

// A reference that is not const and names no object is an out parameter.
template <class P>
constexpr Parameter kParameter{&Shape<CarrierOf<P>>::info, std::is_lvalue_reference_v<P> &&
                                                               !std::is_const_v<std::remove_reference_t<P>> &&
                                                               std::is_same_v<CarrierOf<P>, std::remove_cvref_t<P>>};

template <class P>
decltype(auto) Unpack(void* argument) {
    if constexpr (std::derived_from<std::remove_cvref_t<P>, Object>) {
        return *static_cast<CarrierOf<P>*>(argument)->object;
    } else {
        return *static_cast<CarrierOf<P>*>(argument);
    }
}

template <class Target, class R, class... P>
struct Caller {
    template <size_t... I>
    static R Call(const Target& target, [[maybe_unused]] void* const* arguments, std::index_sequence<I...>) {
        return std::invoke(target, Unpack<P>(arguments[I])...);
    }
    static void Invoke(const void* target, void* const* arguments, [[maybe_unused]] void* result) {
        constexpr std::index_sequence_for<P...> all;
        if constexpr (std::is_void_v<R>) {
            Call(Cast<Target>(target), arguments, all);
        } else if constexpr (std::is_same_v<CarrierOf<R>, std::remove_cvref_t<R>>) {
            Cast<CarrierOf<R>>(result) = Call(Cast<Target>(target), arguments, all);
        } else {
            static_assert(std::is_reference_v<R> || !std::derived_from<std::remove_cvref_t<R>, Object>,
                          "an object is returned by reference, pointer, Handle or shared_ptr");
            Cast<CarrierOf<R>>(result) = Carry(Call(Cast<Target>(target), arguments, all));
        }
    }
    static constexpr const TypeInfo* ResultType() {
        if constexpr (std::is_void_v<R>) {
            return nullptr;
        } else {
            return &Shape<CarrierOf<R>>::info;
        }
    }
    static constexpr std::array<Parameter, sizeof...(P)> parameters{kParameter<P>...};
    static constexpr Signature signature{parameters, ResultType(), Invoke};
};

}  // namespace detail

template <class T>
constexpr const TypeInfo& TypeOf() {
    return detail::Shape<T>::info;
}

template <class T>
const ClassInfo& ClassOf() {
    return detail::MutableClassOf<T>();
}

// A borrowed value of any reflected type: how native arguments reach a script without being copied.
struct Argument {
    template <class T>
    static Argument Of(const T& value) {
        return {&TypeOf<T>(), &value};
    }

    const TypeInfo* type;
    const void* value;
};

}  // namespace kavrix
