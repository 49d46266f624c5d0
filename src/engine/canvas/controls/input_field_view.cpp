#include "engine/canvas/controls/input_field_view.h"

#include <algorithm>

#include "engine/base/frame_time.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/canvas/vertex_helper.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

struct Range {
    int first;
    int end;
};

// The most of `count` items that `fits(first, end)` accepts, with `needed` among them, scrolled no further from
// `first` than that takes.
template <class Fits>
Range Scroll(int first, int count, Range needed, Fits fits) {
    first = std::min(first, needed.first);
    while (first < needed.first && !fits(first, needed.end)) ++first;
    while (first > 0 && fits(first - 1, count)) --first;
    int end = needed.end;
    while (end < count && fits(first, end + 1)) ++end;
    return {first, end};
}

}  // namespace

void InputCaret::OnPopulateMesh(VertexHelper& mesh) {
    for (const Mark& mark : _marks) mesh.AddQuad(mark.area, ToColor32(mark.color), {});
}

void InputCaret::Describe(Type<InputCaret>& type) { type.Extends<MaskableGraphic>().NativeOnly(); }

void InputFieldView::Show(Handle<Text> label, const Style& style) {
    const bool newLabel = Change(_label, label);
    if (newLabel && _caret) Destroy(std::exchange(_caret, nullptr)->gameObject());
    if (!label) return;

    const bool resized = Change(_area, label->rectTransform().rect());
    if (Change(_shown, content) || resized || newLabel) {
        _blinkStart = Time::unscaledTime();
        FillLabel();
    }
    if (_shown.focused && !_caret) MakeCaret();
    if (_caret) _caret->SetMarks(Marks(style));
}

void InputFieldView::FillLabel() {
    _label->SetSupportRichText(false);
    _label->SetHorizontalOverflow(_shown.multiLine ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
    _whole.Build(ToUtf8(_shown.text), *_label->shownFont(), _label->settings(), _area);
    _shown.multiLine ? ScrollLines() : ScrollCharacters();
    _label->SetText(ToUtf8(std::u32string_view(_shown.text).substr(_first, _end - _first)));
}

void InputFieldView::ScrollCharacters() {
    const int caret = _shown.focused ? _shown.caret : 0;
    const auto fits = [this](int first, int end) {
        return _whole.CaretRect(end).x - _whole.CaretRect(first).x <= _area.width;
    };
    const Range range = Scroll(_first, static_cast<int>(_shown.text.size()), {caret, caret}, fits);
    _first = range.first;
    _end = range.end;
}

void InputFieldView::ScrollLines() {
    const auto lines = _whole.lines();
    const int count = static_cast<int>(lines.size());
    const int line = _shown.focused ? _whole.LineOfCaret(_shown.caret) : 0;
    const auto fits = [&](int first, int end) { return lines[first].top - lines[end - 1].bottom() <= _area.height; };
    const Range range = Scroll(_whole.LineOfCaret(_first), count, {line, line + 1}, fits);
    _first = lines[range.first].first;
    _end = lines[range.end - 1].end;
    // A line feed at the end would add an empty line to the label.
    if (range.end < count && _end > _first && _shown.text[_end - 1] == '\n') --_end;
}

Rect InputFieldView::CaretRect(int position) const {
    return _label->layout().CaretRect(std::clamp(position, _first, _end) - _first);
}

std::vector<InputCaret::Mark> InputFieldView::Marks(const Style& style) const {
    std::vector<InputCaret::Mark> marks;
    if (!_shown.focused) return marks;

    const TextLayout& layout = _label->layout();
    const auto [start, end] = std::minmax(_shown.caret, _shown.anchor);
    for (const TextLayout::Line& line : layout.lines()) {
        const int from = std::max(start - _first, line.first);
        const int to = std::min(end - _first, line.end);
        if (from >= to) continue;
        const TextLayout::Character& last = layout.characters()[to - 1];
        marks.push_back({Rect::MinMaxRect(layout.characters()[from].x, line.bottom(), last.x + last.advance, line.top),
                         style.selectionColor});
    }
    if (Mathf::Repeat((Time::unscaledTime() - _blinkStart) * style.blinkRate, 1) < 0.5f) {
        Rect bar = CaretRect(_shown.caret);
        bar.width = style.caretWidth;
        marks.push_back({bar, _label->color()});
    }
    return marks;
}

void InputFieldView::MakeCaret() {
    GameObject& object = GameObject::Create("Caret", &_label->transform());
    object.SetLayer(_label->gameObject().layer());
    _caret = object.AddComponent<InputCaret>();
    _caret->SetRaycastTarget(false);
    _caret->rectTransform().StretchOverParent();
    _caret->rectTransform().SetPivot(_label->rectTransform().pivot());
}

std::optional<int> InputFieldView::PositionAt(const PointerEventData& event) const {
    if (!_label) return std::nullopt;
    const auto point = event.pointerPressRaycast.LocalPoint(_label->rectTransform(), event.position);
    if (!point) return std::nullopt;
    if (_shown.multiLine ? point->y > _area.yMax() : point->x < _area.xMin()) return _first - 1;
    if (_shown.multiLine ? point->y < _area.yMin() : point->x > _area.xMax()) return _end + 1;
    return _first + _label->layout().CaretAt(*point);
}

int InputFieldView::PositionOnNextLine(int position, int direction) const {
    if (!_label) return position;
    const auto lines = _whole.lines();
    const int line = _whole.LineOfCaret(position) + direction;
    if (line < 0) return 0;
    if (line >= std::ssize(lines)) return static_cast<int>(_shown.text.size());
    return _whole.CaretAt({_whole.CaretRect(position).x, lines[line].baseline()});
}

Rect InputFieldView::CaretOnScreen() const {
    const Canvas* canvas = _label ? _label->canvas() : nullptr;
    if (!canvas) return {};
    const auto onScreen = [&](Vector2 point) {
        const Vector3 world = _label->transform().TransformPoint(ToVector3(point));
        return RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), world);
    };
    const Rect caret = CaretRect(_shown.caret);
    const Vector2 low = onScreen(caret.min());
    const Vector2 high = onScreen(caret.max());
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace kavrix
