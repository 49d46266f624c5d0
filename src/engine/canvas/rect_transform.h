// A transform with a rectangle that is anchored in its parent's. The rectangle is always up to date: a change reaches
// the children, and the UI behaviours of every object whose size it alters, before the setter returns.
#pragma once

#include <array>

#include "engine/scene/game_object.h"

namespace kavrix {

class RectTransform : public Transform {
public:
    // A window's rects are walked together with their objects and the other components, so they stay beside those.
    static void* operator new(std::size_t size) { return scene_pool::AllocateInOrder(size); }
    static void operator delete(void* block, std::size_t size) noexcept { scene_pool::ReleaseInOrder(block, size); }

    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // Null for an object with a plain transform.
    static RectTransform* Of(const GameObject& object) { return object.transform().As<RectTransform>(); }
    RectTransform* parentRect() const;

    // In local space, whose origin is the pivot.
    const Rect& rect() const { return _rect; }

    // Anchors are shares of the parent's rectangle, the pivot a share of this one.
    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Set(_anchorMin, anchor); }
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Set(_anchorMax, anchor); }
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot) { Set(_pivot, pivot); }
    // How much larger the rectangle is than the span of its anchors.
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 size) { Set(_sizeDelta, size); }
    // From the pivot's counterpart between the anchors to the pivot.
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Set(_anchoredPosition, position); }
    Vector3 anchoredPosition3D() const { return ToVector3(_anchoredPosition, localPosition().z); }
    void SetAnchoredPosition3D(Vector3 position);

    // From the lower left anchor to the lower left corner, and likewise at the upper right.
    Vector2 offsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
    Vector2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void SetOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }

    // All four at the cost of one.
    void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);
    // Covers the parent exactly, unrotated and unscaled.
    void StretchOverParent();
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    void OnLoaded() override;
    static void Describe(Type<RectTransform>& type);

protected:
    void OnAttached() override;
    void OnLocalPositionSet() override;
    void OnReparented(bool worldPositionStays) override;
    void OnSiblingIndexSet() override;

private:
    void Set(Vector2& field, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    // The rectangle between the anchors, in the parent's space.
    Rect AnchorSpan() const;
    Vector2 AnchorPoint(const Rect& span) const;
    void Refresh();
    void RefreshChildren() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchoredPosition;
    Rect _rect{-50, -50, 100, 100};
};

}  // namespace kavrix
