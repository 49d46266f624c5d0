/*
 * Finds the hard points of a model and joins models by them. HardPoints walks the transforms once
 * and keeps each point's world pose, and Find and IndexOf share one lower-case index into that
 * list. Attach turns a stored or live pose into a parent link, built from PlaceAlone and
 * PlaceAtOrigin.
 */
#include "presentation/characters/hard_points.h"

#include "engine/base/text.h"

namespace kavrix {

std::vector<Transform*> TransformsOf(const GameObject& model, Descendants which) {
    std::vector<Transform*> transforms;
    for (const auto& each : model.GetComponentsInChildren<Transform>(which == Descendants::All)) {
        transforms.push_back(each.get());
    }
    return transforms;
}

HardPoints::HardPoints(const GameObject& model, Descendants which) {
    for (Transform* transform : TransformsOf(model, which)) {
        if (!StartsWithIgnoreCase(transform->name(), "hp_")) continue;
        // The index is taken before the point is appended. With "hp_Hand" at 0 and "HP_hand" at 1,
        // the name leads to 1, but both stay in the list, so later indices do not shift.
        _indices[ToLower(transform->name())] = _points.size();
        CachedHPData& point = *_points.emplace_back(std::make_shared<CachedHPData>());
        point.trans = transform;
        point.origPosition = transform->position();
        point.origRotation = transform->rotation();
    }
}

std::optional<std::size_t> HardPoints::IndexOf(std::string_view name) const {
    const auto found = _indices.find(ToLower(name));
    return found == _indices.end() ? std::nullopt : std::optional(found->second);
}

std::shared_ptr<CachedHPData> HardPoints::Find(std::string_view name) const {
    const auto index = IndexOf(name);
    return index ? _points[*index] : nullptr;
}

std::vector<Handle<Transform>> HardPoints::transforms() const {
    std::vector<Handle<Transform>> all;
    for (const auto& point : _points) all.push_back(point->trans);
    return all;
}

void PlaceAlone(Transform& transform, const Pose& pose) {
    transform.SetParent(nullptr);
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
}

void PlaceAtOrigin(Transform& transform, Handle<Transform> parent) {
    transform.SetParent(parent.get());
    transform.SetLocalPose({}, {}, transform.localScale());
}

void Attach(Transform& model, const Pose& grip, Transform& link, Transform& socket, Vector3 offsetScale) {
    // Freed first, because a model that already hung on the link would be carried along when the
    // link moves to the grip.
    model.SetParent(nullptr);
    PlaceAlone(link, grip);
    model.SetParent(link);
    // The local position is now the offset from the grip: a model 1 below an unturned grip has y =
    // -1, and a scale of 2 makes it -2.
    model.SetLocalPosition(Vector3::Scale(model.localPosition(), offsetScale));
    PlaceAtOrigin(link, socket);
}

void AttachScaled(Transform& model, const Pose& grip, Transform& link, Transform& socket, Vector3 offsetScale) {
    Attach(model, grip, link, socket, offsetScale);
    link.SetLocalScale(Vector3::one());
}

}  // namespace kavrix
