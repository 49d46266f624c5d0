#include "engine/reflect/object.h"

#include <algorithm>
#include <bit>

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Slot 0 is never given out, so the empty id resolves to null.
constinit detail::ObjectSlot noObject{nullptr, 0};

// The lowest free slot is given out first. Objects then take their slots in the order in which they are first known,
// one after the other, and a walk of a tree that resolves its handles reads the table in order, however often the
// objects before it came and went.
class SlotTable {
public:
    SlotTable() { detail::objectSlots = _slots.data(); }

    std::uint32_t Take(Object* object) {
        while (_lowestFree < _free.size() && _free[_lowestFree] == 0) ++_lowestFree;
        if (_lowestFree == _free.size()) Grow();
        std::uint64_t& word = _free[_lowestFree];
        const auto slot = static_cast<std::uint32_t>(_lowestFree * kBits + std::countr_zero(word));
        word &= word - 1;
        _slots[slot].object = object;
        return slot;
    }

    void Release(std::uint32_t slot) {
        _slots[slot] = {nullptr, _slots[slot].generation + 1};
        _free[slot / kBits] |= std::uint64_t{1} << slot % kBits;
        _lowestFree = std::min<std::size_t>(_lowestFree, slot / kBits);
    }

private:
    static constexpr std::size_t kBits = 64;

    void Grow() {
        _slots.resize(_slots.size() + kBits, noObject);
        detail::objectSlots = _slots.data();
        _free.push_back(~std::uint64_t{0});
    }

    // Slot 0 is taken for good.
    std::vector<detail::ObjectSlot> _slots = std::vector<detail::ObjectSlot>(kBits, noObject);
    // A set bit for each free slot, and the first word that may have one.
    std::vector<std::uint64_t> _free{~std::uint64_t{1}};
    std::size_t _lowestFree = 0;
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
