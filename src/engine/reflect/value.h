// Values whose type is known only at run time: what scripts answer, what argument lists hold, what is set by name.
// Also ScriptRef, a reference into a script machine, and the rule that lets a script function be any std::function.
#pragma once

#include "engine/reflect/type_info.h"

namespace kavrix {

class Results;

class ConversionError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A table, function or other value that lives in a script machine. The script bridge implements it.
class ScriptObject {
public:
    virtual ~ScriptObject() = default;
    virtual bool alive() const = 0;
    virtual const void* identity() const = 0;
    virtual Results Call(std::span<const Argument> arguments) = 0;
    virtual Value Get(const Value& key) = 0;
    virtual void Set(const Value& key, const Value& value) = 0;
    virtual int Length() = 0;
    virtual bool ConvertTo(const TypeInfo& type, void* out) = 0;
};

// Keeps a script's value from being collected. Once its machine is closed it reads as nil, and calling it does nothing.
// An object that keeps the table that keeps it (a window and its Lua table) must drop the reference when it ends.
class ScriptRef {
public:
    ScriptRef() = default;
    explicit ScriptRef(std::shared_ptr<ScriptObject> object) : _object(std::move(object)) {}

    explicit operator bool() const { return _object && _object->alive(); }
    bool operator==(const ScriptRef& other) const;

    // A script error is thrown as ScriptError.
    template <class... Arguments>
    Results Call(const Arguments&... arguments) const;
    Results Invoke(std::span<const Argument> arguments) const;

    Value Get(const Value& key) const;
    void Set(const Value& key, const Value& value) const;
    int Length() const;

    const std::shared_ptr<ScriptObject>& object() const { return _object; }

private:
    std::shared_ptr<ScriptObject> _object;
};

class Value {
public:
    // A script's number always arrives as Number; Integer and the two Long forms come from native code or boxed
    // integers.
    enum class Form : std::uint8_t { Nil, Bool, Integer, Long, UnsignedLong, Number, Text, Object, Script, Boxed };

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<double> T>
    Value(const T& number) : _form(Form::Number), _number(number) {}
    template <class T>
    requires(!std::is_same_v<T, Value> && !std::is_same_v<T, double>) Value(const T& value)
        : Value(From(Argument::Of(detail::Carry(value)))) {}
    static Value From(Argument argument);
    // A struct, list, map or function of `type` that `value` owns.
    static Value Box(const TypeInfo& type, std::shared_ptr<void> value);

    // Nil also for a reference into a closed machine.
    Form form() const { return _form == Form::Script && !scriptObject()->alive() ? Form::Nil : _form; }
    bool IsNil() const { return form() == Form::Nil; }
    bool IsText() const { return _form == Form::Text; }
    bool IsNumeric() const { return _form >= Form::Integer && _form <= Form::Number; }

    // The lenient conversions: nil is 0 or false, a flag 0 or 1, text is parsed, halves round to even. They throw
    // ConversionError for what does not convert or fit.
    int ToInt() const;
    std::int64_t ToLong() const;
    double ToNumber() const;
    bool ToBool() const;
    // Nil is the empty text.
    std::string ToString() const;

    // The strict conversion, as for a bound member's argument: a table may become a list, a function a std::function.
    template <class T>
    std::optional<T> TryAs() const {
        T value{};
        if (!ConvertTo(TypeOf<T>(), &value)) return std::nullopt;
        return value;
    }
    template <class T>
    T As() const {
        T value{};
        if (!ConvertTo(TypeOf<T>(), &value)) ThrowMismatch(TypeOf<T>());
        return value;
    }
    // `out` is a default value of `type`. A view of text points into this value.
    bool ConvertTo(const TypeInfo& type, void* out) const;

    // Each is empty unless the value has that form.
    const std::string& text() const { return _text; }
    Ref object() const { return _form == Form::Object ? Ref(_id, _shared) : Ref(); }
    ScriptRef script() const;
    ScriptObject* scriptObject() const {
        return _form == Form::Script ? static_cast<ScriptObject*>(_shared.get()) : nullptr;
    }
    const TypeInfo* boxedType() const { return _type; }
    const std::shared_ptr<void>& boxed() const { return _shared; }

    bool operator==(const Value& other) const;

private:
    [[noreturn]] void ThrowMismatch(const TypeInfo& wanted) const;
    bool ConvertBoxed(const TypeInfo& type, void* out) const;

    Form _form = Form::Nil;
    std::int64_t _integer = 0;
    double _number = 0;
    ObjectId _id;
    const TypeInfo* _type = nullptr;
    std::shared_ptr<void> _shared;
    std::string _text;
};

// What a script function returned. False when it returned nothing or was not there to be called.
class Results {
public:
    Results() = default;
    // The first result is made in place.
    template <std::invocable First>
    explicit Results(First first) : _size(1), _first(first()) {}

    explicit operator bool() const { return _size > 0; }
    size_t size() const { return _size; }
    // Nil past the end.
    const Value& operator[](size_t index) const;
    void Add(Value value);
    // Null when there are none.
    std::shared_ptr<std::vector<Value>> ToList() const;

private:
    size_t _size = 0;
    Value _first;  // apart from the rest, so that the usual call does not allocate
    std::vector<Value> _rest;
};

// The arguments of a process or window: shared, possibly null, and a list indexed from 0 for the scripts.
using ArgList = std::shared_ptr<std::vector<Value>>;

template <class... Arguments>
ArgList MakeArgs(const Arguments&... arguments) {
    return std::make_shared<std::vector<Value>>(std::vector<Value>{Value(arguments)...});
}
inline int ArgCount(const ArgList& arguments) { return arguments ? static_cast<int>(arguments->size()) : 0; }
// Nil when there is no such element.
const Value& ArgAt(const ArgList& arguments, int index);

// Borrows each value as an argument of its own.
std::vector<Argument> Spread(std::span<const Value> values);

// Calls `call` with the arguments borrowed as a span of Argument; nothing is copied or allocated.
template <class Call, class... Arguments>
decltype(auto) WithArguments(Call&& call, const Arguments&... arguments) {
    return call(std::array<Argument, sizeof...(Arguments)>{Argument::Of(detail::Carry(arguments))...});
}

template <class... Arguments>
Results ScriptRef::Call(const Arguments&... arguments) const {
    return WithArguments([this](std::span<const Argument> all) { return Invoke(all); }, arguments...);
}

namespace detail {

template <class R, class... P>
struct ScriptFunction {
    R operator()(P... arguments) const {
        [[maybe_unused]] const Results results = script.Call(arguments...);
        if constexpr (!std::is_void_v<R>) return results[0].IsNil() ? R{} : results[0].template As<R>();
    }
    ScriptRef script;
};

template <class R, class... P>
struct Shape<std::function<R(P...)>> {
    using Function = std::function<R(P...)>;
    static const ScriptRef* Script(const void* function) {
        const auto* target = Cast<Function>(function).template target<ScriptFunction<R, P...>>();
        return target ? &target->script : nullptr;
    }
    static constexpr FunctionOps ops{
        &Caller<Function, R, P...>::signature, [](const void* function) { return !Cast<Function>(function); }, Script,
        [](void* function, const ScriptRef& script) { Cast<Function>(function) = ScriptFunction<R, P...>{script}; }};
    static constexpr TypeInfo info = WithLifetime<Function>({.kind = Kind::Function, .function = &ops});
};

}  // namespace detail

// False for an empty function, and for a script function whose machine has been closed.
template <class R, class... P>
bool IsCallable(const std::function<R(P...)>& function) {
    const auto* target = function.template target<detail::ScriptFunction<R, P...>>();
    return target ? static_cast<bool>(target->script) : static_cast<bool>(function);
}

}  // namespace kavrix
