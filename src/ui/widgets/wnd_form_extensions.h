// Short ways to do what windows and widgets often do with rectangles, enumerations, events and files.
#pragma once

#include <filesystem>
#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/reflect/class_info.h"

namespace kavrix {

class BaseEventData;
class Image;

class WndFormExtensions {
public:
    static float GetWidth(const RectTransform& rect) { return GetSize(rect).x; }
    static float GetHeight(const RectTransform& rect) { return GetSize(rect).y; }
    static Vector2 GetSize(const RectTransform& rect) { return rect.rect().size(); }

    static void SetPosition(RectTransform& rect, float x, float y) { SetPosition(rect, {x, y}); }
    static void SetPosition(RectTransform& rect, Vector2 position) { rect.SetAnchoredPosition(position); }
    static void SetDefaultScale(RectTransform& rect) { rect.SetLocalScale(Vector3::one()); }
    static void SetPivotAndAnchors(RectTransform& rect, Vector2 point);
    // These resize about the pivot and keep the anchors.
    static void SetSize(RectTransform& rect, Vector2 size);
    static void SetWidth(RectTransform& rect, float width) { SetSize(rect, {width, GetHeight(rect)}); }
    static void SetHeight(RectTransform& rect, float height) { SetSize(rect, {GetWidth(rect), height}); }
    // Sets the size delta.
    static void SetSize(Image& image, float width, float height);

    // Whether the current event system has selected an input field.
    static bool isInputHasFocus();
    // Without a record the handlers get a blank one.
    static void NotifyOnPointerDown(Handle<GameObject> target, BaseEventData* event = nullptr);
    static void NotifyOnPointerUp(Handle<GameObject> target, BaseEventData* event = nullptr);
    static void NotifyOnClick(Handle<GameObject> target, BaseEventData* event = nullptr);
    static void NotifyOnSelect(Handle<GameObject> target, BaseEventData* event = nullptr);

    // What to label a member of a described enumeration with: its text in `descriptions`, or else its name.
    template <class Enum>
    static std::string GetDescript(
        Enum value, std::type_identity_t<std::span<const std::pair<Enum, const char*>>> descriptions = {}) {
        for (const auto& [member, text] : descriptions) {
            if (member == value) return text;
        }
        return EnumName(value);
    }

    // The files directly in the directory, sorted. An extension is given with its dot, in any case.
    static std::vector<std::filesystem::path> GetFilesByExtensions(const std::filesystem::path& directory,
                                                                   const std::vector<std::string>& extensions);
};

}  // namespace kavrix
