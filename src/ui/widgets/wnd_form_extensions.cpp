/*
 * Carries out the longer helpers for rectangles, input focus, event notices and file lists. They
 * keep no state of their own. The four public notices differ only in the event type that they hand
 * to `Notify`.
 */
#include "ui/widgets/wnd_form_extensions.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/execute_events.h"
#include "engine/canvas/image.h"

namespace kavrix {
namespace {

void Notify(Handle<GameObject> target, EventTriggerType type, BaseEventData* event) {
    // Lives until `Execute` returns, so a handler must not keep a plain reference to it.
    const auto blank = std::make_shared<BaseEventData>();
    ExecuteEvents::Execute(target, type, event ? *event : *blank);
}

}  // namespace

// With both anchors on one point there is no span between them, so the size delta kept here
// becomes the size itself.
void WndFormExtensions::SetPivotAndAnchors(RectTransform& rect, Vector2 point) {
    rect.SetPivot(point);
    rect.Place(point, point, rect.anchoredPosition(), rect.sizeDelta());
}

void WndFormExtensions::SetSize(RectTransform& rect, Vector2 size) {
    // The size is the anchors' span plus the delta, so the delta changes by the missing part. With
    // a span of 400 and a delta of -100 the width is 300; asking for 350 gives -50.
    rect.SetSizeDelta(rect.sizeDelta() + size - GetSize(rect));
}

void WndFormExtensions::SetSize(Image& image, float width, float height) {
    image.rectTransform().SetSizeDelta({width, height});
}

bool WndFormExtensions::isInputHasFocus() {
    const auto system = EventSystem::current();
    const Handle<GameObject> selected = system ? system->currentSelectedGameObject() : nullptr;
    return selected && selected->FindComponent<InputField>();
}

void WndFormExtensions::NotifyOnPointerDown(Handle<GameObject> target, BaseEventData* event) {
    Notify(target, EventTriggerType::PointerDown, event);
}

void WndFormExtensions::NotifyOnPointerUp(Handle<GameObject> target, BaseEventData* event) {
    Notify(target, EventTriggerType::PointerUp, event);
}

void WndFormExtensions::NotifyOnClick(Handle<GameObject> target, BaseEventData* event) {
    Notify(target, EventTriggerType::PointerClick, event);
}

void WndFormExtensions::NotifyOnSelect(Handle<GameObject> target, BaseEventData* event) {
    Notify(target, EventTriggerType::Select, event);
}

std::vector<std::filesystem::path> WndFormExtensions::GetFilesByExtensions(const std::filesystem::path& directory,
                                                                           const std::vector<std::string>& extensions) {
    std::vector<std::filesystem::path> files;
    // Throws when the directory can't be opened.
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        // Just the last part: "a.tar.gz" gives ".gz", so a wanted ".tar.gz" matches nothing.
        const std::string own = entry.path().extension();
        const auto matches = [&](const std::string& wanted) { return EqualsIgnoreCase(own, wanted); };
        if (entry.is_regular_file() && std::ranges::any_of(extensions, matches)) files.push_back(entry.path());
    }
    // The iterator's order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace kavrix
