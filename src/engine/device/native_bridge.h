// Calls into the platform's native code by class and member name. The host provides the far side (see service.h);
// without one, calls do nothing and answer nothing. What native code has to say later comes through native_messages.h.
// Arguments may be passwords: whoever logs a call names its class and member only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/value.h"

namespace kavrix {

struct NativeCall {
    enum class Kind { Method, Field, Constructor };

    Kind kind;
    std::string className;
    std::string member;  // "new" for a constructor
    Value self;          // nil for a static member
    std::vector<Value> arguments;
};

class NativeBridge {
public:
    // The class whose static field "currentActivity" is the application's activity.
    static constexpr const char* kPlayerClass = "com.kavrix.engine.Player";

    virtual ~NativeBridge() = default;

    // A native object is any value but nil that the bridge chooses to stand for it; it comes back as `self`.
    // Throws for a class or member that does not exist.
    virtual Value Invoke(const NativeCall& call) = 0;
};

// A native class, or one of its objects. Through an absent handle nothing is called and every result is a default one.
class NativeHandle {
public:
    NativeHandle() = default;
    static NativeHandle Class(std::string className) { return {std::move(className), {}}; }
    static NativeHandle CurrentActivity();

    explicit operator bool() const { return !_className.empty(); }
    // The object as an argument of another call.
    const Value& value() const { return _self; }

    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) const {
        return Convert<Result>(Invoke(NativeCall::Kind::Method, method, {Value(arguments)...}));
    }
    template <class Result>
    Result Field(std::string_view field) const {
        return Convert<Result>(Invoke(NativeCall::Kind::Field, field, {}));
    }

    // An object of this class: a new one, or the one that `method` answers. Absent when there is none.
    template <class... Arguments>
    NativeHandle New(const Arguments&... arguments) const {
        return ObjectOf(Invoke(NativeCall::Kind::Constructor, "new", {Value(arguments)...}));
    }
    NativeHandle CallForObject(std::string_view method) const { return ObjectOf(Call<Value>(method)); }

private:
    NativeHandle(std::string className, Value self) : _className(std::move(className)), _self(std::move(self)) {}

    template <class Result>
    static Result Convert([[maybe_unused]] const Value& result) {
        if constexpr (std::is_same_v<Result, Value>) {
            return result;
        } else if constexpr (!std::is_void_v<Result>) {
            return result.IsNil() ? Result{} : result.As<Result>();
        }
    }

    Value Invoke(NativeCall::Kind kind, std::string_view member, std::vector<Value> arguments) const;
    NativeHandle ObjectOf(Value self) const;

    std::string _className;
    Value _self;
};

}  // namespace kavrix
