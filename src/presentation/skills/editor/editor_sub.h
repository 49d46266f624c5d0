// The base of the skill editor's panels, rows and tree boxes: a plain object, owned by a shared_ptr, over one object of
// the window's layout. A layout may leave any child out; whatever needs that child then does nothing.
#pragma once

#include "engine/canvas/events/event_handlers.h"
#include "engine/canvas/rect_transform.h"

namespace kavrix {

class WndForm_PerformanceEditor;

class WndForm_PerformanceEditor_Sub : public Object {
public:
    WndForm_PerformanceEditor_Sub(WndForm_PerformanceEditor& editor, RectTransform& trans);

    virtual void V_Update([[maybe_unused]] float dTime) {}
    // A dragged node was let go over this; answers whether it is taken.
    virtual bool TryRayCast() { return false; }

    WndForm_PerformanceEditor& editor() const;
    Handle<RectTransform> trans() const { return _trans; }
    Handle<GameObject> gameObject() const { return _gameObject; }

    bool IsActive() const;
    void SetActive(bool active);
    // Destroys the layout object at once.
    void Destroy();

    static Handle<GameObject> GetChild(Handle<GameObject> parent, std::string_view path);
    // A clone of the template; false unless both have a rectangle.
    static Handle<RectTransform> AddChild(Handle<GameObject> parent, Handle<GameObject> pattern);
    static Handle<RectTransform> GetRectTransform(Handle<GameObject> object);

    // Positions are anchored ones. What is missing has the position and size 0.
    static Vector2 GetPosition(Handle<GameObject> object);
    static void SetPosition(Vector2 position, Handle<GameObject> object);
    static Vector2 GetSize(Handle<GameObject> object);
    static void SetSize(Vector2 size, Handle<GameObject> object);
    static float GetWidth(Handle<GameObject> object) { return GetSize(object).x; }
    static float GetHeight(Handle<GameObject> object) { return GetSize(object).y; }
    static void SetHeight(float height, Handle<GameObject> object) { SetSize({GetWidth(object), height}, object); }
    // Of the first label at or below the object.
    static void SetText(Handle<GameObject> object, std::string text, std::optional<Color> color = std::nullopt);

    // The panel that AddParams has linked the object to.
    static Handle<WndForm_PerformanceEditor_Sub> GetParams(const GameObject& object);

protected:
    Handle<GameObject> GetChild(std::string_view path) const { return GetChild(_gameObject, path); }
    template <class Control>
    Handle<Control> GetControl(std::string_view path) const {
        const Handle<GameObject> child = GetChild(path);
        return child ? child->GetComponent<Control>() : nullptr;
    }

    void AddParams(Handle<GameObject> object);

    // Handlers may capture `this`: they are not called once it or the window is gone, and both last until they return.
    // Only an object's first handler for a type of event counts.
    void AddEventListener(Handle<GameObject> object, EventTriggerType type,
                          std::function<void(const PointerEventData&)> handler);
    template <class Control, class Event, class Handler>
    void AddListener(Handle<Control> control, Event event, Handler handler) {
        if (control) ((*control).*event).AddListener(WhileAlive(std::move(handler)));
    }

private:
    template <class Handler>
    auto WhileAlive(Handler handler) {
        return [self = Handle<Object>(this), editor = _editor, handler](auto&&... arguments) {
            const Ref pins[] = {self, editor};
            if (pins[0] && pins[1]) handler(arguments...);
        };
    }

    Handle<WndForm_PerformanceEditor> _editor;
    Handle<RectTransform> _trans;
    Handle<GameObject> _gameObject;
};

}  // namespace kavrix
