// Clones of one template in numbered slots, each lent to a net id. The net id 0 means free, so taking with it
// reserves nothing. The model pools own these; the scene owns the clones.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace kavrix {

class SlotPool {
public:
    struct Slot {
        int iNetID = 0;
        Handle<GameObject> object;  // empty until it is cloned
    };

    // A clone is named by `namePrefix` and its slot's index.
    explicit SlotPool(std::string namePrefix) : _namePrefix(std::move(namePrefix)) {}

    // The lowest free slot from `first` on, or else a new one.
    int Claim(int iNetID, int first = 0);
    void AddFree(Handle<GameObject> object = nullptr) { _slots.push_back({0, object}); }
    // Null for a bad index.
    Slot* At(int index);
    GameObject& Clone(int index, const GameObject& source);

    // A free clone as and where it is, or else a new one without a parent, which outlasts the map as the others do.
    // Null when that needs a `source` and there is none.
    Handle<GameObject> Take(int iNetID, const GameObject* source);
    // Frees the net id's lowest slot, and parks its clone under `holder`.
    void Release(int iNetID, Handle<GameObject> holder);
    // Lent or not, at the end of the frame; the slots go at once.
    void DestroyClones();

    const std::vector<Slot>& slots() const { return _slots; }

private:
    std::string NameOf(int index) const { return _namePrefix + std::to_string(index); }
    // The count of slots when there is none.
    int FirstOwnedBy(int iNetID, int first = 0) const;

    std::string _namePrefix;
    std::vector<Slot> _slots;
};

// Null for a holder that is not there, which leaves its objects at the top of the scene.
inline Transform* TransformOf(Handle<GameObject> holder) { return holder ? &holder->transform() : nullptr; }

// At the holder's origin, with the turn and size that it has in the world.
void PutUnder(GameObject& object, Handle<GameObject> holder);

}  // namespace kavrix
