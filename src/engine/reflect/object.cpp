#include "engine/reflect/object.h"

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Slot 0 is never given out, so the empty id resolves to null.
constinit detail::ObjectSlot noObject{nullptr, 0};

class SlotTable {
public:
    std::uint32_t Take(Object* object) {
        if (_free.empty()) {
            _free.push_back(static_cast<std::uint32_t>(_slots.size()));
            _slots.push_back(noObject);
            detail::objectSlots = _slots.data();
        }
        const std::uint32_t slot = _free.back();
        _free.pop_back();
        _slots[slot].object = object;
        return slot;
    }

    void Release(std::uint32_t slot) {
        _slots[slot] = {nullptr, _slots[slot].generation + 1};
        _free.push_back(slot);
    }

private:
    std::vector<detail::ObjectSlot> _slots{noObject};
    std::vector<std::uint32_t> _free;
};

// Never destroyed, because an object may outlive any static.
SlotTable& Slots() {
    static SlotTable& table = *std::make_unique<SlotTable>().release();
    return table;
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &noObject;

void detail::ThrowNullReference(ObjectId id) {
    throw NullReferenceError(id.slot == 0 ? "a null reference was used" : "a destroyed object was used");
}

Object::~Object() {
    if (_slot != 0) Slots().Release(_slot);
}

const ClassInfo& Object::GetClass() const { return TypeRegistry::Instance().ClassOfObject(*this); }

ObjectId Object::objectId() const {
    if (_slot == 0) _slot = Slots().Take(_retired ? nullptr : const_cast<Object*>(this));
    return {_slot, detail::objectSlots[_slot].generation};
}

std::string Object::ToString() const { return GetClass().name(); }

void Object::Retire() {
    _retired = true;
    if (_slot != 0) detail::objectSlots[_slot].object = nullptr;
}

void Object::Describe(Type<Object>& type) {
    type.Method("ToString", &Object::ToString)
        .Method("GetType", &Object::GetClass)
        .Method("Equals", [](const Object& self, const Value& other) { return other.object().get() == &self; })
        .Static("IsAlive", [](const Value& value) { return static_cast<bool>(value.object()); });
}

Ref::Ref(Object* object) {
    if (!object) return;
    _id = object->objectId();
    _pin = object->weak_from_this().lock();
}

}  // namespace kavrix
