// What a component holds that takes over slots of the account SDK while it runs, such as the SDK's demo scene over the
// game: when it lets go, each slot that it took holds again what it held before, unless somebody assigned the slot
// meanwhile, who keeps it. Slots end with their run, and so does what they are owed: letting go after the run that
// took them has ended touches nothing.
#pragma once

#include <functional>

#include "platform/sdk/slot.h"

namespace kavrix {

class SlotTakeover {
public:
    SlotTakeover() = default;
    SlotTakeover(const SlotTakeover&) = delete;
    SlotTakeover& operator=(const SlotTakeover&) = delete;
    ~SlotTakeover() { GiveBack(); }

    template <class... Args>
    void Take(Slot<Args...>& slot, typename Slot<Args...>::Handler handler) {
        typename Slot<Args...>::Handler held = slot.handler();
        const std::uint64_t before = slot.assignments();
        slot = std::move(handler);
        Owe([&slot, held = std::move(held), before, taken = slot.assignments()] {
            if (slot.assignments() == taken) slot.Restore(held, before);
        });
    }

    // The slots taken last are given back first, so a slot taken twice ends with what it held before the first time.
    void GiveBack();

private:
    void Owe(std::function<void()> giveBack);
};

}  // namespace kavrix
