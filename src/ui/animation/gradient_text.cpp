/*
 * Colours each vertex of a graphic by its place between the two ends of the mesh. The setters only
 * store colours or the gray flag and mark the graphic dirty; ModifyMesh does the colouring when
 * the mesh is built. With a toggle attached, Start subscribes to it, and _OnToggle passes the
 * mark, the outline and the colour pair of the new state on to the other methods.
 */
#include "ui/animation/gradient_text.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/text.h"
#include "engine/canvas/vertex_helper.h"
#include "engine/reflect/type.h"

namespace kavrix {

namespace {

Color32 Grayed(Color32 color) {
    // The weights add up to 1000, so white stays 255; pure red becomes 76.
    const auto gray = static_cast<uint8_t>((299 * color.r + 587 * color.g + 114 * color.b) / 1000);
    return {gray, gray, gray, color.a};
}

Color32 Blend(Color32 from, Color32 to, float t) {
    const auto channel = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(Mathf::Lerp(a, b, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

// No marks means white space.
std::string WithoutLeading(std::string_view text, std::string_view marks) {
    if (marks.empty()) return std::string(TrimStart(text));
    // Works on whole characters, since a search by bytes could cut one in half. The marks act as a
    // set, and a text made up of them entirely becomes empty.
    std::u32string characters = ToUtf32(text);
    return ToUtf8(characters.erase(0, characters.find_first_not_of(ToUtf32(marks))));
}

}  // namespace

void GradientText::Start() {
    if (!_ToggleComp) return;
    // The handle lets the listener do nothing once this component is gone, even if the toggle
    // lives on.
    _ToggleComp->onValueChanged.AddListener([self = Handle<GradientText>(this)](bool on) {
        if (self) self->_OnToggle(on);
    });
    // Applies the present state at once, without waiting for the first change.
    _OnToggle(_ToggleComp->isOn());
}

void GradientText::SetGradientColor(Color32 start, Color32 end) {
    StartColor = start;
    EndColor = end;
    SetGraphicDirty();
}

void GradientText::SetGray(bool gray) {
    _IsGray = gray;
    SetGraphicDirty();
}

void GradientText::_OnToggle(bool on) {
    ShowMark(on);
    if (_OutLineComp) _OutLineComp->SetEffectColor(ToColor(on ? OnOutlineColor : OffOutlineColor));
    SetGradientColor(on ? OnStartColor : OffStartColor, on ? OnEndColor : OffEndColor);
}

void GradientText::ShowMark(bool shown) {
    auto* label = gameObject().FindComponent<Text>();
    if (!label || label->text().empty()) return;
    // Strips the old mark before adding one, so repeated switching doesn't pile marks up.
    label->SetText((shown ? _InsertSpace : "") + WithoutLeading(label->text(), _InsertSpace));
}

void GradientText::ModifyMesh(VertexHelper& mesh) {
    if (!IsActive() || mesh.vertices().empty()) return;
    if (GradientType != Type::Vertical && GradientType != Type::Horizontal) return;
    const Color32 start = _IsGray ? Grayed(StartColor) : StartColor;
    const Color32 end = _IsGray ? Grayed(EndColor) : EndColor;

    const auto along = [this](const UIVertex& vertex) {
        return vertex.position[GradientType == Type::Vertical ? 1 : 0];
    };
    // Both ends are copies, so recolouring the vertices below doesn't affect them.
    const auto [first, last] = std::ranges::minmax(mesh.vertices(), {}, along);
    const float extent = along(last) - along(first);
    for (UIVertex& vertex : mesh.vertices()) {
        // The low end gets `end` and the high end `start`. For a mesh from 10 to 30, a vertex at
        // 20 gives 0.5, and an Offset of 0.2 makes that 0.3. A mesh without extent takes `end`
        // throughout.
        vertex.color = Blend(end, start, extent > 0 ? (along(vertex) - along(first)) / extent - Offset : 0);
    }
}

// The nested enum Type hides the reflection type of that name, hence the qualification.
void GradientText::Describe(kavrix::Type<GradientText>& type) {
    using T = GradientText;
    constexpr Use kBoth = Script | Stored;
    type.Extends<BaseMeshEffect>()
        .Field("GradientType", &T::GradientType, kBoth)
        .Field("Offset", &T::Offset, kBoth)
        .Field("StartColor", &T::StartColor, kBoth)
        .Field("EndColor", &T::EndColor, kBoth)
        .Field("OnStartColor", &T::OnStartColor, kBoth)
        .Field("OnEndColor", &T::OnEndColor, kBoth)
        .Field("OffStartColor", &T::OffStartColor, kBoth)
        .Field("OffEndColor", &T::OffEndColor, kBoth)
        .Field("OnOutlineColor", &T::OnOutlineColor, kBoth)
        .Field("OffOutlineColor", &T::OffOutlineColor, kBoth)
        .Field("_ToggleComp", &T::_ToggleComp, Stored)
        .Field("_OutLineComp", &T::_OutLineComp, Stored)
        .Field("_InsertSpace", &T::_InsertSpace, Stored)
        .Field("_IsGray", &T::_IsGray, Stored)
        .Method("SetGradientColor", &T::SetGradientColor)
        .Method("SetGray", &T::SetGray)
        .Method("_OnToggle", &T::_OnToggle);
}

}  // namespace kavrix
