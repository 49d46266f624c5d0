/*
 * Stores each transform's local pose and derives its world pose, caching the world matrix until
 * the transform or an ancestor changes. Local setters write the values and mark the cache stale
 * down the subtree; localToWorldMatrix rebuilds it on demand, parents included. World-space
 * setters convert through the parent and end in the local setters. Two structures describe the
 * tree: the links between transforms serve the pose walks, while the game objects' child lists
 * hold the sibling order. A change of parent goes through GameObject's MoveTo, with a callback
 * that restores the world pose.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/scene/game_object.h"

namespace kavrix {

void Transform::Invalidate() const {
    // Stopping here relies on everything below a stale transform being stale too. That holds
    // because rebuilding a matrix also rebuilds those of its ancestors, so a fresh transform never
    // sits under a stale one.
    if (std::exchange(_stale, true)) return;
    for (const Transform* child = _firstChild; child; child = child->_nextSibling) child->Invalidate();
}

// Returns the address of the pointer itself, so that a caller can replace the first child and a
// later one alike. The child must be in the list, as the walk has no other end.
Transform** Transform::LinkTo(const Transform& child) {
    Transform** link = &_firstChild;
    while (*link != &child) link = &(*link)->_nextSibling;
    return link;
}

void Transform::JoinParent(Transform* parent) {
    _parent = parent;
    // Goes in front in constant time, so these links do not follow the sibling order. Any former
    // parent must have been left already, or its list would still lead here.
    _nextSibling = parent ? std::exchange(parent->_firstChild, this) : nullptr;
}

void Transform::LeaveParent() {
    if (!_parent) return;
    *_parent->LinkTo(*this) = _nextSibling;
    _parent = _nextSibling = nullptr;
}

void Transform::TakePlaceOf(Transform& former) {
    _parent = std::exchange(former._parent, nullptr);
    _firstChild = std::exchange(former._firstChild, nullptr);
    _nextSibling = std::exchange(former._nextSibling, nullptr);
    // The former transform is still in the parent's list and is found by address alone, so it does
    // not matter that its own links have been cleared.
    if (_parent) *_parent->LinkTo(former) = this;
    for (Transform* child = _firstChild; child; child = child->_nextSibling) child->_parent = this;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (!std::exchange(_stale, false)) return _world;
    _world = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    // The parent's matrix stands on the left, so the local pose applies first: a local position of
    // (1, 0, 0) under a parent at (10, 0, 0) with scale 2 comes to (12, 0, 0).
    if (const Transform* parent = parentTransform()) _world = parent->localToWorldMatrix() * _world;
    ++_worldVersion;
    return _world;
}

void Transform::StoreLocalPosition(const Vector3& position) {
    // Setting an equal value leaves the cached matrices of the whole subtree valid.
    if (std::exchange(_localPosition, position) != position) Invalidate();
}

void Transform::SetLocalPosition(const Vector3& position) {
    StoreLocalPosition(position);
    // Called even when the position was already the same, unlike the marking.
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Normalized before the comparison, so a scaled copy of the present rotation need not count as
    // a change.
    const Quaternion unit = rotation.normalized();
    if (std::exchange(_localRotation, unit) != unit) Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (std::exchange(_localScale, scale) != scale) Invalidate();
}

void Transform::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    _localPosition = position;
    _localRotation = rotation.normalized();
    _localScale = scale;
    // Marks once for all three values, without comparing them; the hook follows when the whole
    // pose is in place.
    Invalidate();
    OnLocalPositionSet();
}

Vector3 Transform::position() const { return TransformPoint(Vector3::zero()); }

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = parentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    const Transform* parent = parentTransform();
    // Multiplied up the chain instead of being taken from the matrix, so scale and skew do not
    // enter. Nothing is cached, and the cost grows with depth.
    return parent ? parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = parentTransform();
    SetLocalRotation(parent ? Quaternion::Inverse(parent->rotation()) * rotation : rotation);
}

// How far the world matrix stretches each of this transform's own axes; skew is what gets lost.
Vector3 Transform::lossyScale() const {
    if (!parentTransform()) return _localScale;
    const Quaternion turn = rotation();
    // Projects the transformed axis onto the merely rotated one. With unit local scale, a quarter
    // turn about z and a parent scaled (2, 1, 1), the result is (1, 2, 1), since this transform's
    // y axis lies along the parent's x.
    const auto stretch = [&](const Vector3& axis) { return Vector3::Dot(TransformVector(axis), turn * axis); };
    return {stretch(Vector3::right()), stretch(Vector3::up()), stretch(Vector3::forward())};
}

void Transform::Translate(const Vector3& offset, Space space) {
    // Only the rotation is applied to an offset in Self space, so a scaled object still moves by
    // the offset's full length in world units.
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& angles, Space space) {
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) return SetLocalRotation(_localRotation * Quaternion::Euler(angles));
    SetRotation(Quaternion::Euler(angles) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the point: from (3, 0, 0), half a turn about the up axis through (1,
    // 0, 0) leads to (-1, 0, 0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& point, const Vector3& worldUp) {
    const Vector3 direction = point - position();
    // A point at the transform's own position gives no direction, so the rotation stays.
    if (direction != Vector3::zero()) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Handle<Transform> Transform::parent() const { return const_cast<Transform*>(parentTransform()); }

Transform& Transform::root() const {
    const Transform* parent = parentTransform();
    return parent ? parent->root() : gameObject().transform();
}

void Transform::SetParent(Handle<Transform> parent, bool worldPositionStays) {
    GameObject& object = gameObject();
    // Decided by the id, not by whether the handle still resolves: only an empty id asks for a
    // root.
    GameObject* target = parent.id() == ObjectId() ? nullptr : &parent->gameObject();
    if (target == object._parent) return;
    // Read before the move, because afterwards these would be worked out through the new parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    // The callback refers to locals of this call, so it must run before MoveTo returns.
    object.MoveTo(target, object.scene(), [&] {
        if (worldPositionStays) KeepWorldPose(worldPosition, worldRotation, worldScale);
        OnReparented(worldPositionStays);
    });
}

void Transform::KeepWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    SetRotation(rotation);
    SetLocalScale(Vector3::one());
    // With the local scale at one, this measures what the parents contribute along the axes just
    // set, so the rotation has to come first. A wanted scale of 6 where 2 is inherited gives a
    // local scale of 3.
    const Vector3 inherited = lossyScale();
    // No local scale can make up for an inherited zero, so that axis gets 0 instead of a division
    // by zero.
    const auto ratio = [](float wanted, float given) { return given == 0 ? 0 : wanted / given; };
    SetLocalScale({ratio(scale.x, inherited.x), ratio(scale.y, inherited.y), ratio(scale.z, inherited.z)});
    SetPosition(position);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    const Transform* each = this;
    while (each && each != &ancestor) each = each->parentTransform();
    return each != nullptr;
}

int Transform::childCount() const { return static_cast<int>(gameObject()._children.size()); }

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(name() + " has no child " + std::to_string(index));
    return gameObject()._children[index]->transform();
}

std::vector<Handle<Transform>> Transform::children() const {
    std::vector<Handle<Transform>> all;
    for (const auto& child : gameObject()._children) all.emplace_back(child->transform());
    return all;
}

Handle<Transform> Transform::Find(std::string_view path) const {
    // Ends the recursion once the path is used up; it also makes an empty path find the transform
    // itself.
    if (path.empty()) return gameObject().transform();
    const size_t slash = path.find('/');
    for (const auto& child : gameObject()._children) {
        if (child->name() != path.substr(0, slash)) continue;
        // A failed match does not end the search: for "Panel/Title", a second child named Panel is
        // tried when the first has no Title.
        if (const auto found = child->transform().Find(slash == path.npos ? "" : path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // Walks a copy, since each SetParent takes a child out of the list; a handle may have become
    // empty by its turn.
    for (const Handle<Transform>& child : children()) {
        if (child) child->SetParent(nullptr);
    }
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = gameObject().siblings();
    return static_cast<int>(std::ranges::find(siblings, &gameObject(), &std::unique_ptr<GameObject>::get) -
                            siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = gameObject().siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    const auto from = siblings.begin() + GetSiblingIndex();
    // A negative index means the last place, and one past the end is cut to it.
    const auto to = siblings.begin() + (index < 0 ? last : std::min(index, last));
    if (from == to) return;
    if (from < to) {
        // Shifts those in between by one and keeps their order: in A B C D, moving A to 2 gives B
        // C A D, while the other branch, moving D to 1, gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    OnSiblingIndexSet();
    if (const GameObject* parent = gameObject()._parent) {
        parent->Broadcast(GameObject::Reach::Self, Notice::ChildrenChanged);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Transform::Describe(Type<Transform>& type) {
    using T = Transform;
    // The Stored fields reach the members directly and so mark nothing stale; OnLoaded does that
    // afterwards. The properties of the same names go through the setters.
    type.Extends<Component>()
        .Field("localPosition", &T::_localPosition, Stored)
        .Field("localRotation", &T::_localRotation, Stored)
        .Field("localScale", &T::_localScale, Stored)
        .Property("localPosition", &T::localPosition, &T::SetLocalPosition)
        .Property("localRotation", &T::localRotation, &T::SetLocalRotation)
        .Property("localEulerAngles", &T::localEulerAngles, &T::SetLocalEulerAngles, Script | Authored)
        .Property("localScale", &T::localScale, &T::SetLocalScale)
        .Property("position", &T::position, &T::SetPosition)
        .Property("rotation", &T::rotation, &T::SetRotation)
        .Property("eulerAngles", &T::eulerAngles, &T::SetEulerAngles)
        .Property("lossyScale", &T::lossyScale)
        .Property("right", &T::right)
        .Property("up", &T::up)
        .Property("forward", &T::forward, &T::SetForward)
        .Property("localToWorldMatrix", &T::localToWorldMatrix)
        .Property("worldToLocalMatrix", &T::worldToLocalMatrix)
        .Property("parent", &T::parent, [](T& self, T* parent) { self.SetParent(parent); })
        .Property("root", &T::root)
        .Property("childCount", &T::childCount);
    type.Method("TransformPoint", &T::TransformPoint)
        .Method("TransformVector", &T::TransformVector)
        .Method("TransformDirection", &T::TransformDirection)
        .Method("InverseTransformPoint", &T::InverseTransformPoint)
        .Method("InverseTransformVector", &T::InverseTransformVector)
        .Method("InverseTransformDirection", &T::InverseTransformDirection)
        .Method("RotateAround", &T::RotateAround)
        .Method("LookAt", [](T& self, const T& target) { self.LookAt(target.position()); })
        .Method("IsChildOf", &T::IsChildOf)
        .Method("GetChild", &T::GetChild)
        .Method("Find", &T::Find)
        .Method("DetachChildren", &T::DetachChildren)
        .Method("GetSiblingIndex", &T::GetSiblingIndex)
        .Method("SetSiblingIndex", &T::SetSiblingIndex)
        .Method("SetAsFirstSibling", &T::SetAsFirstSibling)
        .Method("SetAsLastSibling", &T::SetAsLastSibling);
    // A pointer to a method carries no default arguments, so those in the header are repeated here
    // and must be kept in step.
    type.Method("Translate", &T::Translate).Defaults(Space::Self);
    type.Method("Rotate", &T::Rotate).Defaults(Space::Self);
    // Shares its name with the form above that takes a transform; this one takes a point and an
    // optional up direction.
    type.Method("LookAt", &T::LookAt).Defaults(Vector3::up());
    type.Method("SetParent", &T::SetParent).Defaults(true);
}

}  // namespace kavrix
