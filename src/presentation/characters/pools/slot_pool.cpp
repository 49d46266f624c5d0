/*
 * Lends clones out by net id and keeps them for the next taker when they come back. Ownership is
 * nothing but the id in the slot, and slots are never removed singly, so an index stays valid
 * until DestroyClones.
 */
#include "presentation/characters/pools/slot_pool.h"

#include <utility>

#include "presentation/characters/hard_points.h"

namespace kavrix {

// `first` must not be negative. A start past the end is cut back to the count, so Claim appends a
// slot instead of indexing beyond the last.
int SlotPool::FirstOwnedBy(int iNetID, int first) const {
    int index = first;
    while (index < std::ssize(_slots) && _slots[index].iNetID != iNetID) ++index;
    return std::min(index, static_cast<int>(_slots.size()));
}

int SlotPool::Claim(int iNetID, int first) {
    const int index = FirstOwnedBy(0, first);
    if (index == std::ssize(_slots)) AddFree();
    _slots[index].iNetID = iNetID;
    return index;
}

SlotPool::Slot* SlotPool::At(int index) { return index >= 0 && index < std::ssize(_slots) ? &_slots[index] : nullptr; }

GameObject& SlotPool::Clone(int index, const GameObject& source) {
    GameObject& clone = Instantiate(source);
    clone.SetName(NameOf(index));
    _slots.at(index).object = clone;
    return clone;
}

Handle<GameObject> SlotPool::Take(int iNetID, const GameObject* source) {
    // A clone may have been destroyed along with whatever a script hung it on.
    const Slot* free = At(FirstOwnedBy(0));
    if (free && free->object) return _slots[Claim(iNetID)].object;
    // Checked before Claim, so that a failed call lends no slot.
    if (!source) return nullptr;
    GameObject& clone = Clone(Claim(iNetID), *source);
    DontDestroyOnLoad(clone);
    return clone;
}

void SlotPool::Release(int iNetID, Handle<GameObject> holder) {
    const int index = FirstOwnedBy(iNetID);
    Slot* slot = At(index);
    if (!slot) return;
    // Freed even if the clone is gone; Take later puts a new one in the slot.
    slot->iNetID = 0;
    if (!slot->object) return;
    slot->object->SetName(NameOf(index));
    PlaceAtOrigin(slot->object->transform(), TransformOf(holder));
}

void SlotPool::DestroyClones() {
    for (const Slot& slot : std::exchange(_slots, {})) Destroy(slot.object);
}

void PutUnder(GameObject& object, Handle<GameObject> holder) {
    // The parent comes first, as the local position is measured from it.
    object.transform().SetParent(TransformOf(holder));
    object.transform().SetLocalPosition({});
}

}  // namespace kavrix
