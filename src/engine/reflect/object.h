// The root of every class that is reflected by reference: scene objects, assets, windows, processes, services.
// An object has an identity that handles and scripts can hold safely, whoever owns its memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kavrix {

class ClassInfo;
class Object;
class TypeRegistry;
template <class T>
class Type;

// Names one object for good: no later object answers to the same id. Ids are made and resolved on the main thread.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    // Null once the object is destroyed.
    Object* Resolve() const;
    bool operator==(const ObjectId&) const = default;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    // A copy is another object: identity is never copied.
    Object(const Object&) : enable_shared_from_this() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    // The most derived class of this object that has been described.
    const ClassInfo& GetClass() const;
    ObjectId objectId() const;
    // False until its id is first asked for: until then, no handle or script can know the object.
    bool known() const { return _slot != 0; }
    // False once destroyed, though the memory may linger until the frame is over.
    bool alive() const { return !_retired; }

    virtual std::string ToString() const;
    // Called when the stored fields have been filled, from JSON or from the object that this one is a clone of.
    virtual void OnLoaded() {}

    static void Describe(Type<Object>& type);

protected:
    // Turns every handle to this object false.
    void Retire();

private:
    mutable std::uint32_t _slot = 0;
    bool _retired = false;
};

// Another owner of an object that a shared_ptr owns: `const auto pin = SharedFrom(*this);`.
template <class T>
std::shared_ptr<T> SharedFrom(T& object) {
    return std::shared_ptr<T>(object.shared_from_this(), &object);
}

namespace detail {
struct ObjectSlot {
    Object* object;
    std::uint32_t generation;
};
extern constinit ObjectSlot* objectSlots;
}  // namespace detail

inline Object* ObjectId::Resolve() const {
    const detail::ObjectSlot& entry = detail::objectSlots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

}  // namespace kavrix
