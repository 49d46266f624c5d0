// Runs the layout groups and size fitters. A change only marks the tree of groups that it belongs to; each marked tree
// is laid out once before the next picture, widths first, because the height of a text depends on its width.
#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace kavrix {

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void RebuildMarked();
    // Lays out the rectangle and the groups below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    static void Describe(Type<LayoutRebuilder>& type);
};

// The base of the components that take part in a layout: it marks the layout whenever it may have changed.
class LayoutBehaviour : public UIBehaviour {
public:
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }
    void OnTransformParentChanged() override { SetDirty(); }

    void SetDirty() {
        if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
    template <class T>
    void Set(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) SetDirty();
    }
};

}  // namespace kavrix
