// How a class describes itself, once, for scripts, stored files, cloning and access by name. Include this in source
// files only; a header needs just `static void Describe(Type<X>& type);`.
//
//     void CoolDownRing::Describe(Type<CoolDownRing>& type) {
//         type.Extends<Behaviour>()
//             .Field("_fill", &CoolDownRing::_fill, Stored)
//             .Property("remaining", &CoolDownRing::remaining)
//             .Method("Restart", &CoolDownRing::Restart).Defaults(1.0f)
//             .Method("Halve", [](CoolDownRing& ring) { ring.Restart(ring.remaining() / 2); })
//             .Static("Count", &CoolDownRing::Count);
//     }
//     void RegisterWidgetTypes(TypeRegistry& types) { types.Add<CoolDownRing>("CoolDownRing"); }
//
// A name given twice is overloaded; pick one C++ overload with `Overload<int, bool>(&X::Play)` or write a lambda.
// A stored field and a script property may share a name.
#pragma once

#include <cstring>

#include "engine/base/per_run.h"
#include "engine/reflect/class_info.h"

namespace kavrix {

namespace detail {

template <class Target>
Callable MakeCallable(const Signature* signature, Target target) {
    Callable callable{signature};
    static_assert(sizeof target <= sizeof callable.target);
    std::memcpy(callable.target.data(), &target, sizeof target);
    return callable;
}

template <class R, class... P>
Callable Bind(R (*function)(P...)) {
    return MakeCallable(&Caller<decltype(function), R, P...>::signature, function);
}
template <class R, class C, class... P>
Callable Bind(R (C::*method)(P...)) {
    return MakeCallable(&Caller<decltype(method), R, C&, P...>::signature, method);
}
template <class R, class C, class... P>
Callable Bind(R (C::*method)(P...) const) {
    return MakeCallable(&Caller<decltype(method), R, const C&, P...>::signature, method);
}
template <class Lambda>
requires std::is_class_v<Lambda> Callable Bind(Lambda lambda) { return Bind(+lambda); }

template <class C, class F>
void* LocateField(const void* target, void* owner) {
    using Owner = std::conditional_t<std::derived_from<C, Object>, Object, C>;
    const auto field = Cast<F C::*>(target);
    return const_cast<std::remove_const_t<F>*>(&(static_cast<C*>(static_cast<Owner*>(owner))->*field));
}

template <class State, class F>
void* LocateRunField(const void* target, void*) {
    return &(PerRun<State>().*Cast<F State::*>(target));
}

template <class... P>
struct OverloadPicker {
    template <class R>
    constexpr auto operator()(R (*function)(P...)) const {
        return function;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(P...)) const {
        return method;
    }
    template <class R, class C>
    constexpr auto operator()(R (C::*method)(P...) const) const {
        return method;
    }
};

}  // namespace detail

template <class... P>
constexpr detail::OverloadPicker<P...> Overload;

// The part of Type<T> that is the same for every T.
class ClassBuilder {
protected:
    explicit ClassBuilder(ClassInfo& info) : _info(info) {}

    void SetBase(const ClassInfo& base) { _info._base = &base; }
    void Hide() { _info._scriptVisible = false; }
    void AddField(const char* name, Use use, bool isStatic, const TypeInfo& type, void* (*locate)(const void*, void*),
                  Callable target);
    void AddProperty(const char* name, Use use, bool isStatic, Callable getter, Callable setter);
    void AddMethod(const char* name, Use use, bool isStatic, Callable callable);
    void SetDefaults(std::initializer_list<Value> values);
    void AddConstant(const char* name, const Value& value);

private:
    ClassInfo& _info;
};

template <class T>
class Type : ClassBuilder {
public:
    explicit Type(ClassInfo& info) : ClassBuilder(info) {}

    template <class Base>
    requires std::derived_from<T, Base> Type& Extends() { return SetBase(ClassOf<Base>()), *this; }

    // Scripts get no table for this class, which leaves its name to them; its objects still show their Script members.
    Type& NativeOnly() { return Hide(), *this; }

    // `Class.New(...)`.
    template <class... P>
    Type& Constructor() {
        return Static("New", [](P... arguments) {
            if constexpr (std::derived_from<T, Object>) {
                return std::make_shared<T>(std::forward<P>(arguments)...);
            } else {
                return T{std::forward<P>(arguments)...};
            }
        });
    }

    template <class F, class C>
    Type& Field(const char* name, F C::*field, Use use) {
        static_assert(!std::is_function_v<F>, "a getter is described with Property");
        using Owner = std::conditional_t<std::derived_from<C, Object>, C, T>;
        AddField(name, std::is_const_v<F> ? use | ReadOnly : use, false, TypeOf<std::remove_const_t<F>>(),
                 detail::LocateField<Owner, F>, detail::MakeCallable(nullptr, static_cast<F Owner::*>(field)));
        return *this;
    }

    // A static that is a field of `PerRun<State>()`.
    template <class F, class State>
    Type& RunField(const char* name, F State::*field, Use use = Script) {
        AddField(name, use, true, TypeOf<F>(), detail::LocateRunField<State, F>, detail::MakeCallable(nullptr, field));
        return *this;
    }

    Type& Constant(const char* name, const Value& value) { return AddConstant(name, value), *this; }

    // Getters, setters and methods are member functions, or lambdas without captures that take the object first.
    template <class Getter>
    Type& Property(const char* name, Getter getter, Use use = Script) {
        return AddProperty(name, use, false, detail::Bind(getter), {}), *this;
    }
    template <class Getter, class Setter>
    requires(!std::is_enum_v<Setter>) Type& Property(const char* name, Getter getter, Setter setter, Use use = Script) {
        return AddProperty(name, use, false, detail::Bind(getter), detail::Bind(setter)), *this;
    }
    template <class Getter>
    Type& StaticProperty(const char* name, Getter getter, Use use = Script) {
        return AddProperty(name, use, true, detail::Bind(getter), {}), *this;
    }
    template <class Getter, class Setter>
    requires(!std::is_enum_v<Setter>) Type& StaticProperty(const char* name, Getter getter, Setter setter,
                                                           Use use = Script) {
        return AddProperty(name, use, true, detail::Bind(getter), detail::Bind(setter)), *this;
    }

    template <class Function>
    Type& Method(const char* name, Function function, Use use = Script) {
        return AddMethod(name, use, false, detail::Bind(function)), *this;
    }
    // Operators are statics under their Lua names: "__add", "__sub", "__mul", "__div", "__unm", "__eq".
    // A struct with a static "Parse" can be written in JSON as a text.
    template <class Function>
    Type& Static(const char* name, Function function, Use use = Script) {
        return AddMethod(name, use, true, detail::Bind(function)), *this;
    }

    // Makes the last parameters of the method just described optional.
    template <class... V>
    Type& Defaults(const V&... values) {
        return SetDefaults({Value(values)...}), *this;
    }
};

// Every described class of the process. Each folder adds its own; adding one twice does nothing.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    // `name` is the dotted path for scripts and JSON. A class of a library, or a plain aggregate, is given its
    // description from outside.
    template <class T>
    TypeRegistry& Add(const char* name, void (*describe)(Type<T>&) = &T::Describe) {
        ClassInfo& info = detail::MutableClassOf<T>();
        if (!Begin(info, name)) return *this;
        if constexpr (std::derived_from<T, Object>) {
            std::unique_ptr<Object> (*create)() = nullptr;
            if constexpr (std::is_default_constructible_v<T>)
                create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
            BeginObject(info, typeid(T), detail::IsInstance<T>, create);
        }
        Type<T> type(info);
        describe(type);
        return *this;
    }

    // types.AddEnum<Space>("Engine.Space", {{"World", Space::World}, {"Self", Space::Self}});
    template <class Enum>
    TypeRegistry& AddEnum(const char* name, std::vector<Enumerator> members) {
        return AddEnum(detail::MutableClassOf<Enum>(), name, std::move(members));
    }
    // One that native code names by its members but the scripts do not see, like a NativeOnly class.
    template <class Enum>
    TypeRegistry& AddNativeOnlyEnum(const char* name, std::vector<Enumerator> members) {
        ClassInfo& info = detail::MutableClassOf<Enum>();
        AddEnum(info, name, std::move(members));
        info._scriptVisible = false;
        return *this;
    }

    // Lets a higher floor add members to a class of a lower one.
    template <class T>
    TypeRegistry& Extend(void (*describe)(Type<T>&)) {
        Type<T> type(detail::MutableClassOf<T>());
        if (FirstTime(reinterpret_cast<void (*)()>(describe))) describe(type);
        return *this;
    }

    const std::vector<const ClassInfo*>& classes() const;
    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo& ClassOfObject(const Object& object);
    // "Class.member: Type" for each base, and each type used by a bound or stored member, that nobody has described.
    std::vector<std::string> Undescribed() const;

private:
    struct Tables;
    TypeRegistry();
    ~TypeRegistry();

    bool Begin(ClassInfo& info, const char* name);
    void BeginObject(ClassInfo& info, const std::type_info& type, bool (*isInstance)(const Object&),
                     std::unique_ptr<Object> (*create)());
    TypeRegistry& AddEnum(ClassInfo& info, const char* name, std::vector<Enumerator> members);
    bool FirstTime(void (*extension)());

    std::unique_ptr<Tables> _tables;
};

}  // namespace kavrix
