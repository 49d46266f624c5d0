// The base of every component of a canvas. It gives its object a rectangle transform, and hears of changes to that
// rectangle and to the canvases, groups and masks above it.
#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Camera;

// The stages of a rebuild, in their order. Layout groups and fitters run between the first two.
enum class CanvasUpdate { Prelayout, PostLayout, PreRender };

// For a behaviour that can veto a hit on the graphics at and below its object. Asked while it is enabled.
class ICanvasRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;

protected:
    ~ICanvasRaycastFilter() = default;
};

// Stores the value, and answers whether it differs from the one before.
template <class T>
bool Change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return true;
}

class UIBehaviour : public Behaviour {
public:
    bool IsActive() const { return isActiveAndEnabled(); }
    RectTransform& rectTransform() const { return gameObject().UseTransform<RectTransform>(); }

    // These four are called while the behaviour is active.
    virtual void OnRectTransformDimensionsChange() {}
    // A canvas at or above this object came, went, or changed its sorting or scale.
    virtual void OnCanvasHierarchyChanged() {}
    // A group at or above this object came, went, or changed other than in its alpha.
    virtual void OnCanvasGroupChanged() {}
    // A mask at or above this object came or went.
    virtual void OnMaskingChanged() {}

    // Calls one of those hooks on the object's active UI behaviours, or on those below it as well.
    using Notification = void (UIBehaviour::*)();
    static void NotifyObject(const GameObject& object, Notification hook);
    static void NotifyTree(const GameObject& root, Notification hook);

    static void Describe(Type<UIBehaviour>& type);

protected:
    void OnAttached() override { rectTransform(); }
    // Calls the hook on the active UI behaviours at and below this object. `belowIsAsleep`, as asked from OnEnable with
    // `WakesFirstOfItsTree`, spares the walk of a tree in which nothing below the object runs yet.
    void NotifyOwnTree(Notification hook, bool belowIsAsleep = false) const;
    // See CanvasUpdateRegistry.
    virtual void Rebuild([[maybe_unused]] CanvasUpdate stage) {}

private:
    friend class CanvasUpdateRegistry;

    bool _queuedForLayout = false;
    bool _queuedForGraphics = false;
};

}  // namespace kavrix
