// References that cannot dangle. A Handle is how everyone but the scene holds a scene object or component: it is false
// once the object is destroyed, and using it then throws. A raw pointer or reference is good until the frame ends.
#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>

#include "engine/reflect/object.h"

namespace kavrix {

class NullReferenceError : public std::logic_error {
public:
    using logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowNullReference(ObjectId id);
}

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _id(object ? object->objectId() : ObjectId{}) {}
    Handle(T& object) : _id(object.objectId()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
        : _id(other.id()) {}

    // Null when empty or destroyed.
    T* get() const { return static_cast<T*>(_id.Resolve()); }
    T& operator*() const {
        T* object = get();
        if (!object) detail::ThrowNullReference(_id);
        return *object;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _id.Resolve() != nullptr; }

    // The same object as a derived class; empty when it is none.
    template <class Derived>
    Handle<Derived> As() const {
        return dynamic_cast<Derived*>(get());
    }

    ObjectId id() const { return _id; }
    bool operator==(const Handle&) const = default;
    bool operator==(const T* object) const { return get() == object; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    ObjectId _id;
};

// A reference to an object of any class: it keeps a shared object (an asset, a window) alive, and is a plain handle to
// anything else.
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(Object* object);
    Ref(Object& object) : Ref(&object) {}
    template <class T>
    Ref(const std::shared_ptr<T>& object) : Ref(object.get()) {}
    template <class T>
    Ref(const Handle<T>& handle) : Ref(handle.id().Resolve()) {}
    Ref(ObjectId id, std::shared_ptr<void> pin) : _id(id), _pin(std::move(pin)) {}

    Object* get() const { return _id.Resolve(); }
    explicit operator bool() const { return get() != nullptr; }

    // Null when the object is gone or of another class.
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(get());
    }
    template <class T>
    std::shared_ptr<T> AsShared() const {
        T* object = As<T>();
        return object && _pin ? std::shared_ptr<T>(_pin, object) : nullptr;
    }

    ObjectId id() const { return _id; }
    const std::shared_ptr<void>& pin() const { return _pin; }
    bool operator==(const Ref& other) const { return _id == other._id; }

private:
    ObjectId _id;
    std::shared_ptr<void> _pin;
};

}  // namespace kavrix

template <class T>
struct std::hash<kavrix::Handle<T>> {
    size_t operator()(const kavrix::Handle<T>& handle) const { return handle.id().slot; }
};
