/*
 * Makes nodes from the numbers of their kinds, fills in the kind of a loaded node that lacks it,
 * and numbers the tree. Both numbering walks go down through groups and skip gaps. To number new
 * nodes without a clash, a caller starts one above the largest number in use and passes each
 * answer on as the next start.
 */
#include "presentation/skills/performance_asset.h"

#include <algorithm>
#include <limits>

#include "engine/base/scope_exit.h"
#include "engine/reflect/class_info.h"
#include "engine/reflect/serializer.h"

namespace kavrix {
namespace {

// Answers `least` for an empty list: with `least` 4, children 2 and 7 give 7, and no children give
// 4.
template <class Node>
int LargestId(const std::vector<std::shared_ptr<Node>>& nodes, int least) {
    for (const auto& node : nodes) {
        if (node) least = std::max(least, node->GetMaxNodeID());
    }
    return least;
}

// The classes are named after the members of the enumeration.
template <class Node, class Enum>
std::shared_ptr<Node> CreateByType(int type) {
    // Number 2 of PerformanceType looks up Performance.PerformanceAssetEffect, so renaming only
    // the member or only the class breaks creation.
    const ClassInfo* info = FindClass("Performance.PerformanceAsset" + std::string(ClassOf<Enum>().EnumName(type)));
    if (!info) return nullptr;
    const auto node = std::static_pointer_cast<Node>(std::shared_ptr<Object>(info->Create()));
    node->Initialize();
    return node;
}

// If this throws, the inner call has not yet made its guard; the outer call's guard lowers the
// flag while unwinding.
void BeginWalk(bool& walking) {
    if (std::exchange(walking, true)) throw std::logic_error("A performance group contains itself");
}

}  // namespace

std::shared_ptr<PerformanceAssetBase> PerformanceAssetBase::Clone() const { return CloneAs(*this); }

int PerformanceAssetBase::SetNewNodeID(int id) {
    // For this number id + 1 would overflow.
    if (id == std::numeric_limits<int>::max()) throw std::out_of_range("There is no node number left");
    nodeID = id;
    return id + 1;
}

std::shared_ptr<PerformanceAssetLeaf> PerformanceAssetBase::CreateNodeLeafByType(int type) {
    return CreateByType<PerformanceAssetLeaf, Performance::PerformanceType>(type);
}

std::shared_ptr<PerformanceAssetComposite> PerformanceAssetBase::CreateNodeCompositeByType(int type) {
    return CreateByType<PerformanceAssetComposite, Performance::TriggerType>(type);
}

void PerformanceAssetLeaf::OnLoaded() {
    // No PerformanceType is 0, so 0 means that the stored leaf left it out.
    if (pType == 0) Initialize();
}

int PerformanceAssetGroup::GetMaxNodeID() const {
    BeginWalk(_walking);
    const ScopeExit end([this] { _walking = false; });
    return LargestId(nodes, nodeID);
}

int PerformanceAssetGroup::SetNewNodeID(int id) {
    BeginWalk(_walking);
    const ScopeExit end([this] { _walking = false; });
    // The group comes before its children: from 5, a group of two plain leaves gets 5, 6 and 7 and
    // answers 8.
    id = PerformanceAssetLeaf::SetNewNodeID(id);
    for (const auto& node : nodes) {
        if (node) id = node->SetNewNodeID(id);
    }
    return id;
}

int PerformanceAssetComposite::GetMaxNodeID() const { return LargestId(nodes, 0); }

void PerformanceAssetComposite::OnLoaded() {
    if (triggerType == 0) Initialize();
}

int PerformanceAssetRoot::GetMaxNodeID() const { return LargestId(nodes, 0); }

bool PerformanceAssetRoot::IsChildTriggerTypeExist(int triggerType) const {
    return std::ranges::any_of(nodes, [&](const auto& node) { return node && node->triggerType == triggerType; });
}

}  // namespace kavrix
