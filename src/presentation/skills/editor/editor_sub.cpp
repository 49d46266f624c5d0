/*
 * Wraps one layout object for the editor's panels, rows and boxes, and tolerates whatever the
 * layout leaves out. The geometry helpers go through GetRectTransform, so an object without a
 * rectangle counts as missing: reading gives zero and writing does nothing. AddParams and
 * GetParams are a pair that leads from a layout object back to its wrapper. Listeners pass through
 * WhileAlive, so their handlers can outlast the wrapper without being run.
 */
#include "presentation/skills/editor/editor_sub.h"

#include "engine/canvas/events/event_trigger.h"
#include "presentation/skills/editor/wnd_form_performance_editor.h"
#include "ui/components/wnd_params.h"
#include "ui/widgets/layout_parts.h"

namespace kavrix {

using Sub = WndForm_PerformanceEditor_Sub;

Sub::WndForm_PerformanceEditor_Sub(WndForm_PerformanceEditor& editor, RectTransform& trans)
    : _editor(editor), _trans(trans), _gameObject(trans.gameObject()) {}

WndForm_PerformanceEditor& Sub::editor() const { return *_editor; }

bool Sub::IsActive() const { return IsPartShown(_gameObject); }
void Sub::SetActive(bool active) { ShowPart(_gameObject, active); }
void Sub::Destroy() { DestroyImmediate(_gameObject); }

Handle<GameObject> Sub::GetChild(Handle<GameObject> parent, std::string_view path) {
    // The parent must have a rectangle itself; without one the result is null even if the path
    // exists below it.
    const Handle<Transform> child = GetRectTransform(parent) ? parent->transform().Find(path) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

Handle<RectTransform> Sub::AddChild(Handle<GameObject> parent, Handle<GameObject> pattern) {
    // Both are checked before Instantiate, so a refused template leaves no clone under the parent.
    if (!GetRectTransform(parent) || !GetRectTransform(pattern)) return nullptr;
    GameObject& clone = Instantiate(*pattern, &parent->transform());
    // Whatever scale the template carried is dropped, so a clone is scaled by its parents alone,
    // such as the zoomed anchor of the tree.
    clone.transform().SetLocalScale(Vector3::one());
    return GetRectTransform(clone);
}

Handle<RectTransform> Sub::GetRectTransform(Handle<GameObject> object) {
    return object ? RectTransform::Of(*object) : nullptr;
}

Vector2 Sub::GetPosition(Handle<GameObject> object) {
    const auto rect = GetRectTransform(object);
    return rect ? rect->anchoredPosition() : Vector2{};
}

void Sub::SetPosition(Vector2 position, Handle<GameObject> object) {
    if (const auto rect = GetRectTransform(object)) rect->SetAnchoredPosition(position);
}

Vector2 Sub::GetSize(Handle<GameObject> object) {
    const auto rect = GetRectTransform(object);
    return rect ? rect->rect().size() : Vector2{};
}

void Sub::SetSize(Vector2 size, Handle<GameObject> object) {
    // Writes the size delta, whereas GetSize reads the resulting rectangle; the two agree only
    // where the anchors do not stretch the object.
    if (const auto rect = GetRectTransform(object)) rect->SetSizeDelta(size);
}

void Sub::SetText(Handle<GameObject> object, std::string text, std::optional<Color> color) {
    const Handle<Text> label = object ? object->GetComponentInChildren<Text>(true) : nullptr;
    SetPartText(label, std::move(text));
    // Without a color the label keeps the one it has.
    if (color) SetPartColor(label, *color);
}

void Sub::AddParams(Handle<GameObject> object) {
    // A second call on the same object replaces the earlier link.
    if (object) object->GetOrAddComponent<WndParams>().Params = WndParams_Params{this};
}

Handle<Sub> Sub::GetParams(const GameObject& object) {
    const auto* link = object.FindComponent<WndParams>();
    return link && link->Params ? link->Params->Link : nullptr;
}

void Sub::AddEventListener(Handle<GameObject> object, EventTriggerType type,
                           std::function<void(const PointerEventData&)> handler) {
    if (!object) return;
    EventTrigger& trigger = object->GetOrAddComponent<EventTrigger>();
    if (trigger.HasEntry(type)) return;
    trigger.AddListener(type, WhileAlive([handler = std::move(handler)](BaseEventData& event) {
                            if (const auto* pointer = dynamic_cast<const PointerEventData*>(&event)) handler(*pointer);
                        }));
}

}  // namespace kavrix
