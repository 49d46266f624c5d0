#include "platform/sdk/slot_takeover.h"

#include <ranges>
#include <unordered_map>
#include <vector>

#include "engine/base/per_run.h"

namespace kavrix {
namespace {

// By the takeover that owes them. A takeover gives back what it owes before it ends, so what is found under its
// address is its own.
struct Debts {
    std::unordered_map<const SlotTakeover*, std::vector<std::function<void()>>> owed;
};

}  // namespace

void SlotTakeover::GiveBack() {
    Debts* debts = FindPerRun<Debts>();
    if (!debts) return;
    auto node = debts->owed.extract(this);
    if (node.empty()) return;
    for (const auto& giveBack : node.mapped() | std::views::reverse) giveBack();
}

void SlotTakeover::Owe(std::function<void()> giveBack) { PerRun<Debts>().owed[this].push_back(std::move(giveBack)); }

}  // namespace kavrix
