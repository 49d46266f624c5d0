/*
 * Collects the roots of changed layout trees and lays each out, x before y. Marking climbs from a
 * rectangle to the topmost group in an unbroken chain of groups and queues that root once.
 * RebuildMarked works through the queue in rounds, since laying out one tree may mark another.
 * Within a tree, sizes are measured from the children up and then places are given from the parent
 * down.
 */
#include "engine/canvas/layout/layout_rebuilder.h"

#include <algorithm>
#include <unordered_set>

#include "engine/base/engine_log.h"
#include "engine/base/scope_exit.h"
#include "engine/canvas/canvas_update_registry.h"
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Trees that keep resizing each other go on in the next frame.
constexpr int kMostRounds = 16;

struct MarkedTrees {
    // The first use of this state also installs the hooks through which marking and rebuilding are
    // reached.
    MarkedTrees() { PerRun<LayoutHooks>() = {LayoutRebuilder::MarkLayoutForRebuild, LayoutRebuilder::RebuildMarked}; }

    std::vector<Handle<RectTransform>> roots;
    std::unordered_set<Handle<RectTransform>> known;
    Handle<RectTransform> current;  // the root being laid out; what that changes must not mark it again
};

template <class T>
T* FindActive(const GameObject& object) {
    T* found = object.FindComponent<T>();
    return found && found->IsActive() ? found : nullptr;
}

RectTransform& RootOf(RectTransform& rect) {
    RectTransform* root = &rect;
    while (root->parentRect() && FindActive<LayoutGroup>(root->parentRect()->gameObject())) root = root->parentRect();
    return *root;
}

int DepthOf(const GameObject* object) { return object ? DepthOf(object->parent()) + 1 : 0; }

// Children first. A fitter acts here already, so that the group above it sees the size that it chose.
void Measure(const GameObject& object, int axis) {
    // Without a group here, nothing below can affect this object's size, so the descent stops. The
    // object's own elements are still calculated.
    if (FindActive<LayoutGroup>(object)) {
        for (const auto& child : object.children()) {
            if (child->activeInHierarchy()) Measure(*child, axis);
        }
    }
    for (const auto& component : object.components()) {
        ILayoutElement* element = AsActiveLayoutElement(*component);
        if (!element) continue;
        axis == 0 ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
    }
    // Must follow the loop, because the fitter reads the sizes that the elements have just
    // calculated.
    if (auto* fitter = FindActive<ContentSizeFitter>(object)) fitter->Fit(axis);
}

void Arrange(const GameObject& object, int axis) {
    auto* group = FindActive<LayoutGroup>(object);
    if (!group) return;
    // The group sizes its children before they arrange their own, which need to know their room.
    group->Arrange(axis);
    for (const auto& child : object.children()) Arrange(*child, axis);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform& root = RootOf(rect);
    // With neither a group nor a fitter at the root, there is nothing to lay out.
    if (!FindActive<LayoutGroup>(root.gameObject()) && !FindActive<ContentSizeFitter>(root.gameObject())) return;
    MarkedTrees& marked = PerRun<MarkedTrees>();
    if (marked.current != &root && marked.known.insert(root).second) marked.roots.push_back(root);
}

void LayoutRebuilder::RebuildMarked() {
    MarkedTrees* marked = FindPerRun<MarkedTrees>();
    if (!marked || marked->current) return;

    for (int round = 0; round < kMostRounds && !marked->roots.empty(); ++round) {
        // Emptying the list first lets marks made during this round gather for the next one.
        // Whatever is left after the last round stays queued for the next call.
        auto roots = std::exchange(marked->roots, {});
        // Outer trees first: they give the inner ones their sizes.
        std::ranges::stable_sort(roots, {}, [](auto root) { return DepthOf(root ? &root->gameObject() : nullptr); });
        for (const auto root : roots) {
            // Forgotten before its layout, so that a tree laid out later in the round can queue it
            // again.
            marked->known.erase(root);
            if (root) Guarded("layout", [&] { ForceRebuildLayoutImmediate(*root); });
        }
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Handle<RectTransform>& current = PerRun<MarkedTrees>().current;
    // Restores the outer root even when an exception leaves the function, and so lets rebuilds
    // nest.
    const ScopeExit restore([&current, outer = std::exchange(current, rect)] { current = outer; });
    for (const int axis : {0, 1}) {
        Measure(rect.gameObject(), axis);
        Arrange(rect.gameObject(), axis);
    }
}

void LayoutRebuilder::Describe(Type<LayoutRebuilder>& type) {
    type.Static("MarkLayoutForRebuild", &MarkLayoutForRebuild)
        .Static("ForceRebuildLayoutImmediate", &ForceRebuildLayoutImmediate);
}

}  // namespace kavrix
