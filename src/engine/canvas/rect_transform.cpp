/*
 * Derives a rectangle and a local position from anchors, pivot, size delta and anchored position,
 * and keeps both in step with the parent's rectangle. Setters store their values and end in
 * Refresh, which recomputes and, if the rectangle changed, goes on to the children and then to the
 * object's behaviours. In the other direction, a local position set from outside is turned back
 * into an anchored position.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/reflect/type.h"

namespace kavrix {

RectTransform* RectTransform::parentRect() const {
    return gameObject().parent() ? Of(*gameObject().parent()) : nullptr;
}

void RectTransform::Set(Vector2& field, Vector2 value) {
    // A NaN or an infinity is dropped here, since Refresh would carry it into the rectangles of
    // the children.
    if (IsFinite(value) && Change(field, value)) Refresh();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    SetAnchoredPosition(position.xy());
    // The x and y are read back after the line above has updated them; z has no part in the
    // anchoring.
    if (position.z != localPosition().z) StoreLocalPosition(ToVector3(localPosition().xy(), position.z));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // Inverse of offsetMin and offsetMax. Offsets of 10 and -10 with a pivot of 0.5 give a size
    // delta of -20 and a position of 10 - 20 * 0.5 = 0.
    Place(_anchorMin, _anchorMax, min + Vector2::Scale(max - min, _pivot), max - min);
}

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta) {
    // One infinite or NaN component makes the sum so too, and then none of the four values is
    // taken.
    if (!IsFinite(anchorMin + anchorMax + anchoredPosition + sizeDelta)) return;
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _anchoredPosition = anchoredPosition;
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::StretchOverParent() {
    SetLocalPose(Vector3::zero(), Quaternion::identity(), Vector3::one());
    // Comes after the pose, because it works out the local position from the anchors. A local
    // position of zero would put the pivot on the parent's, which covers the parent only where the
    // two pivots match.
    Place(Vector2::zero(), Vector2::one(), Vector2::zero(), Vector2::zero());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = static_cast<int>(axis);
    Vector2 delta = _sizeDelta;
    // For a size of 200 between anchors 300 apart, the delta is -100. The other axis keeps its
    // delta.
    delta[index] = size - AnchorSpan().size()[index];
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool upper = edge == Edge::Top || edge == Edge::Right;
    const auto with = [axis](Vector2 vector, float value) { return vector[axis] = value, vector; };
    // Both anchors go to the edge, and the position is measured from there to the pivot. For the
    // right edge, with inset 10, size 100 and pivot 0.5, it is -10 - 50 = -60, which leaves the
    // right side at -10.
    const float position = upper ? -inset - size * (1 - _pivot[axis]) : inset + size * _pivot[axis];
    const float anchor = upper ? 1 : 0;
    Place(with(_anchorMin, anchor), with(_anchorMax, anchor), with(_anchoredPosition, position),
          with(_sizeDelta, size));
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    return {{{_rect.xMin(), _rect.yMin()},
             {_rect.xMin(), _rect.yMax()},
             {_rect.xMax(), _rect.yMax()},
             {_rect.xMax(), _rect.yMin()}}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) corner = TransformPoint(corner);
    return corners;
}

Rect RectTransform::AnchorSpan() const {
    const RectTransform* parent = parentRect();
    // Without a parent rectangle the span is empty, so the size delta is the whole size.
    if (!parent) return {};
    // In a parent whose x runs from -100 to 100, anchors at 0 and 0.5 give a span that starts at
    // -100 and is 100 wide.
    const Vector2 min = parent->_rect.min() + Vector2::Scale(parent->_rect.size(), _anchorMin);
    const Vector2 size = Vector2::Scale(parent->_rect.size(), _anchorMax - _anchorMin);
    return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::AnchorPoint(const Rect& span) const { return span.min() + Vector2::Scale(span.size(), _pivot); }

void RectTransform::Refresh() {
    const Rect span = AnchorSpan();
    const Vector2 position = AnchorPoint(span) + _anchoredPosition;
    if (position != localPosition().xy()) StoreLocalPosition(ToVector3(position, localPosition().z));

    const Vector2 size = span.size() + _sizeDelta;
    // Children are anchored in this rectangle, relative to its pivot, so a mere move changes
    // nothing for them and the walk ends here. For a size of 180 and a pivot of 0.5 the rectangle
    // starts at -90.
    if (!Change(_rect, {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y})) return;
    // The children come first, so the object's own behaviours find them already laid out.
    RefreshChildren();
    UIBehaviour::NotifyObject(gameObject(), &UIBehaviour::OnRectTransformDimensionsChange);
}

void RectTransform::RefreshChildren() const {
    // The size is read again at each step, which keeps the index in range even if a behaviour told
    // along the way changes the list.
    for (size_t i = 0; i < gameObject().children().size(); ++i) {
        if (RectTransform* child = Of(*gameObject().children()[i])) child->Refresh();
    }
}

void RectTransform::OnLoaded() {
    Transform::OnLoaded();
    // Stored values go straight into the fields, past the setters, so the rectangle and the
    // position have to be derived once here.
    Refresh();
}

void RectTransform::OnAttached() {
    OnLocalPositionSet();
    // The children's anchor spans may be taken from this rectangle from now on.
    RefreshChildren();
}

// The inverse of the position step in Refresh: a local x of 30 with the anchor point at 20 gives
// an anchored x of 10.
void RectTransform::OnLocalPositionSet() { _anchoredPosition = localPosition().xy() - AnchorPoint(AnchorSpan()); }

void RectTransform::OnReparented(bool worldPositionStays) {
    if (worldPositionStays) {
        // The rectangle still has its size from the old parent, while the span is already the new
        // one's. A width of 100 in a span of 300 becomes a delta of -200, so Refresh arrives at
        // 100 again.
        _sizeDelta = _rect.size() - AnchorSpan().size();
        OnLocalPositionSet();
    }
    Refresh();
}

void RectTransform::OnSiblingIndexSet() { Canvas::InvalidateDrawOrder(gameObject()); }

void RectTransform::Describe(Type<RectTransform>& type) {
    using T = RectTransform;
    // Pins a point of the rectangle to the same point of the parent. With (1, 1), an anchored
    // position of (-10, -10) leaves a gap of 10 at the upper right corner.
    const auto setAnchor = [](T& rect, Vector2 point) {
        rect.SetAnchorMin(point);
        rect.SetAnchorMax(point);
        rect.SetPivot(point);
    };
    type.Extends<Transform>()
        .Field("anchorMin", &T::_anchorMin, Stored)
        .Field("anchorMax", &T::_anchorMax, Stored)
        .Field("pivot", &T::_pivot, Stored)
        .Field("sizeDelta", &T::_sizeDelta, Stored)
        .Field("anchoredPosition", &T::_anchoredPosition, Stored)
        .Property("anchorMin", &T::anchorMin, &T::SetAnchorMin)
        .Property("anchorMax", &T::anchorMax, &T::SetAnchorMax)
        .Property("pivot", &T::pivot, &T::SetPivot)
        .Property("sizeDelta", &T::sizeDelta, &T::SetSizeDelta)
        .Property("anchoredPosition", &T::anchoredPosition, &T::SetAnchoredPosition)
        .Property("anchoredPosition3D", &T::anchoredPosition3D, &T::SetAnchoredPosition3D)
        .Property("anchor", &T::pivot, setAnchor, Authored)
        .Property("offsetMin", &T::offsetMin, &T::SetOffsetMin, Script | Authored)
        .Property("offsetMax", &T::offsetMax, &T::SetOffsetMax, Script | Authored)
        .Property("rect", &T::rect)
        .Method("SetSizeWithCurrentAnchors", &T::SetSizeWithCurrentAnchors)
        .Method("SetInsetAndSizeFromParentEdge", &T::SetInsetAndSizeFromParentEdge)
        .Method("GetLocalCorners", &T::GetLocalCorners)
        .Method("GetWorldCorners", &T::GetWorldCorners);
}

}  // namespace kavrix
