#include "engine/canvas/controls/scroll_rect.h"

#include "engine/base/frame_time.h"
#include "engine/base/scope_exit.h"
#include "engine/canvas/controls/scrollbar.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

constexpr float kTolerance = 0.01f;      // lengths below this are rounding
constexpr float kRestingSpeed = 1;       // in units a second
constexpr float kVelocityMemory = 0.1f;  // the seconds over which a drag's speed is averaged

// How far content follows a pull past its limit: half as far at first, and never further than the view is long.
float Stretch(float pull, float viewSize) {
    return viewSize > 0 ? pull * viewSize / (std::abs(pull) + 2 * viewSize) : 0;
}

// Not through world space where that can be helped: a window that opens from a scale of zero has no way back from
// there.
Matrix4x4 ToSpaceOf(const Transform& outer, const Transform& inner) {
    if (&inner == &outer) return {};
    if (!inner.IsChildOf(outer)) return outer.worldToLocalMatrix() * inner.localToWorldMatrix();
    return ToSpaceOf(outer, *inner.parent()) *
           Matrix4x4::TRS(inner.localPosition(), inner.localRotation(), inner.localScale());
}

}  // namespace

RectTransform& ScrollRect::view() const { return viewport ? *viewport : rectTransform(); }

ScrollRect::Extents ScrollRect::Measure() const {
    const Rect viewRect = view().rect();
    const Rect own = content->rect();
    const Matrix4x4 toView = ToSpaceOf(view(), *content);
    const Bounds box = toView.MultiplyBounds(Bounds::FromMinMax(ToVector3(own.min()), ToVector3(own.max())));

    const Vector2 size = Vector2::Max(box.size().xy(), viewRect.size());
    const Vector2 low = box.min().xy() - Vector2::Scale(size - box.size().xy(), content->pivot());
    return {viewRect, {low.x, low.y, size.x, size.y}};
}

Vector2 ScrollRect::Overshoot(const Extents& extents, Vector2 shift) const {
    Vector2 back;
    for (const int axis : {0, 1}) {
        if (movementType == MovementType::Unrestricted || !Moves(axis)) continue;
        const float lowGap = extents.content.min()[axis] + shift[axis] - extents.view.min()[axis];
        const float highGap = extents.view.max()[axis] - extents.content.max()[axis] - shift[axis];
        back[axis] = lowGap > kTolerance ? -lowGap : highGap > kTolerance ? highGap : 0;
    }
    return back;
}

void ScrollRect::MoveContent(Vector2 position) {
    for (const int axis : {0, 1}) {
        if (!Moves(axis)) position[axis] = content->anchoredPosition()[axis];
    }
    if (IsFinite(position)) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
    if (!content) return {};
    const Extents extents = Measure();
    Vector2 position;
    for (const int axis : {0, 1}) {
        const float passed = extents.view.min()[axis] - extents.content.min()[axis];
        position[axis] = extents.hidden(axis) > kTolerance ? passed / extents.hidden(axis) : passed > kTolerance;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const int axis : {0, 1}) ScrollTo(axis, position[axis]);
}

void ScrollRect::ScrollTo(int axis, float position) {
    // Items that were added a moment ago must count.
    LayoutRebuilder::RebuildMarked();
    if (!content) return;
    const Extents extents = Measure();
    Vector2 target = content->anchoredPosition();
    target[axis] += extents.view.min()[axis] - position * extents.hidden(axis) - extents.content.min()[axis];
    if (IsFinite(target)) content->SetAnchoredPosition(target);
    velocity[axis] = 0;
}

bool ScrollRect::IsDraggedBy(const PointerEventData& event) const {
    return _drag && event.isLeftButton() && event.pointerId == _drag->pointerId;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    if (event.isLeftButton()) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!event.isLeftButton() || !isActiveAndEnabled() || !content) return;
    if (const auto point = event.pointerPressRaycast.LocalPoint(view(), event.position)) {
        _drag = DragState{event.pointerId, *point, content->anchoredPosition()};
    }
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!IsDraggedBy(event) || !content) return;
    const auto point = event.pointerPressRaycast.LocalPoint(view(), event.position);
    const auto previous = event.pointerPressRaycast.LocalPoint(view(), event.position - event.delta);
    if (!point || !previous) return;

    const Extents extents = Measure();
    Vector2 position = _drag->contentStart + (*point - _drag->pointerStart);
    const Vector2 back = Overshoot(extents, position - content->anchoredPosition());
    position += back;
    for (const int axis : {0, 1}) {
        if (movementType == MovementType::Elastic) position[axis] -= Stretch(back[axis], extents.view.size()[axis]);
        _drag->travel[axis] = Moves(axis) && back[axis] == 0 ? (*point - *previous)[axis] : 0;
    }
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (!IsDraggedBy(event)) return;
    if (_drag->travel != Vector2{}) SampleVelocity();
    _drag.reset();
}

// From the pointer and not from the content, which a recycling list shifts in the middle of a drag.
void ScrollRect::SampleVelocity() {
    const float seconds = Time::unscaledDeltaTime();
    const Vector2 travel = std::exchange(_drag->travel, {});
    _drag->restedSeconds = travel == Vector2{} ? _drag->restedSeconds + seconds : 0;
    if (!inertia || _drag->restedSeconds > kVelocityMemory) return StopMovement();
    if (seconds > 0) velocity = Vector2::Lerp(velocity, travel / seconds, seconds / kVelocityMemory);
}

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!isActiveAndEnabled() || !content) return;
    Vector2 shift = -event.scrollDelta * scrollSensitivity;
    // An ordinary wheel also serves a view that only moves sideways.
    if (!vertical && std::abs(shift.y) > std::abs(shift.x)) shift.x = -shift.y;
    StopMovement();
    MoveContent(content->anchoredPosition() + shift + Overshoot(Measure(), shift));
}

void ScrollRect::Coast(float seconds) {
    if (!IsFinite(velocity)) StopMovement();
    const Extents extents = Measure();
    const Vector2 back = Overshoot(extents);
    if (back == Vector2{} && velocity == Vector2{}) return;

    Vector2 shift;
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movementType == MovementType::Elastic && back[axis] != 0) {
            shift[axis] = Mathf::SmoothDamp(0, back[axis], speed, elasticity, Mathf::Infinity, seconds);
            if (std::abs(back[axis] - shift[axis]) > 10 * kTolerance) continue;
            shift[axis] = back[axis];
            speed = 0;
        } else {
            speed *= inertia && Moves(axis) ? std::pow(Mathf::Clamp01(decelerationRate), seconds) : 0;
            if (std::abs(speed) < kRestingSpeed) speed = 0;
            shift[axis] = speed * seconds;
        }
    }
    if (movementType == MovementType::Clamped) {
        const Vector2 excess = Overshoot(extents, shift);
        shift += excess;
        velocity = {excess.x == 0 ? velocity.x : 0, excess.y == 0 ? velocity.y : 0};
    }
    MoveContent(content->anchoredPosition() + shift);
}

void ScrollRect::LateUpdate() {
    LayoutRebuilder::RebuildMarked();
    if (!content) return;
    if (_drag) {
        SampleVelocity();
    } else if (Time::unscaledDeltaTime() > 0) {
        Coast(Time::unscaledDeltaTime());
    }

    const Extents extents = Measure();
    if (_reported == extents) return;
    _reported = extents;
    for (const int axis : {0, 1}) UpdateBar(axis, extents);
    if (alive()) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDisable() {
    _drag.reset();
    _reported.reset();
    StopMovement();
}

void ScrollRect::Connect(int axis, Handle<Scrollbar> bar) {
    BarLink& link = _bars[axis];
    if (link.bar) link.bar->onValueChanged.RemoveListener(link.listener);
    link.bar = bar;
    _reported.reset();
    if (!bar) return;
    link.listener = bar->onValueChanged.AddListener([self = Handle(this), axis](float position) {
        if (self && self->isActiveAndEnabled() && !self->_updatingBars) self->ScrollTo(axis, position);
    });
}

void ScrollRect::UpdateBar(int axis, const Extents& extents) {
    Scrollbar* bar = _bars[axis].bar.get();
    if (!bar || !alive()) return;
    _updatingBars = true;
    const ScopeExit done([this] { _updatingBars = false; });

    const float length = extents.content.size()[axis];
    bar->SetSize(length > 0 ? (extents.view.size()[axis] - std::abs(Overshoot(extents)[axis])) / length : 1);
    if ((axis == 0 ? horizontalScrollbarVisibility : verticalScrollbarVisibility) == ScrollbarVisibility::AutoHide) {
        bar->gameObject().SetActive(extents.hidden(axis) > kTolerance);
    }
    if (bar->alive()) bar->SetValue(normalizedPosition()[axis]);
}

void ScrollRect::Describe(Type<ScrollRect>& type) {
    using Self = ScrollRect;
    type.Extends<UIBehaviour>()
        .Field("content", &Self::content, Stored | Script)
        .Field("viewport", &Self::viewport, Stored | Script)
        .Field("horizontal", &Self::horizontal, Stored | Script)
        .Field("vertical", &Self::vertical, Stored | Script)
        .Field("movementType", &Self::movementType, Stored | Script)
        .Field("elasticity", &Self::elasticity, Stored | Script)
        .Field("inertia", &Self::inertia, Stored | Script)
        .Field("decelerationRate", &Self::decelerationRate, Stored | Script)
        .Field("scrollSensitivity", &Self::scrollSensitivity, Stored | Script)
        .Field("horizontalScrollbarVisibility", &Self::horizontalScrollbarVisibility, Stored | Script)
        .Field("verticalScrollbarVisibility", &Self::verticalScrollbarVisibility, Stored | Script)
        .Field("velocity", &Self::velocity, Script)
        .Field("onValueChanged", &Self::onValueChanged, Script)
        .Property("horizontalScrollbar", &Self::horizontalScrollbar, &Self::SetHorizontalScrollbar, Stored | Script)
        .Property("verticalScrollbar", &Self::verticalScrollbar, &Self::SetVerticalScrollbar, Stored | Script)
        .Property("normalizedPosition", &Self::normalizedPosition, &Self::SetNormalizedPosition)
        .Property("horizontalNormalizedPosition", &Self::horizontalNormalizedPosition,
                  &Self::SetHorizontalNormalizedPosition)
        .Property("verticalNormalizedPosition", &Self::verticalNormalizedPosition, &Self::SetVerticalNormalizedPosition)
        .Method("StopMovement", &Self::StopMovement)
        .Method("OnInitializePotentialDrag", &Self::OnInitializePotentialDrag)
        .Method("OnBeginDrag", &Self::OnBeginDrag)
        .Method("OnDrag", &Self::OnDrag)
        .Method("OnEndDrag", &Self::OnEndDrag)
        .Method("OnScroll", &Self::OnScroll);
}

}  // namespace kavrix
