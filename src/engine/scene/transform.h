// The pose of a scene object and its place in the hierarchy. Every object has exactly one.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_pool.h"

namespace kavrix {

enum class Space { World, Self };

class Transform : public Component {
public:
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    // All three at the cost of one.
    void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction, Vector3::up())); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    // Asks the processor for what `localToWorldMatrix` reads, for a walk over many transforms to do a few turns early.
    void Prefetch() const {
        FetchSoon(&_stale, 1);
        FetchSoon(&_world, 1);
    }
    // Differs from an earlier reading when the world matrix may have changed since.
    std::uint32_t worldVersion() const { return localToWorldMatrix(), _worldVersion; }

    Vector3 TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformPoint(const Vector3& point) const { return worldToLocalMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformVector(const Vector3& vector) const { return worldToLocalMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformDirection(const Vector3& direction) const {
        return Quaternion::Inverse(rotation()) * direction;
    }

    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& angles, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& point, const Vector3& worldUp = Vector3::up());

    Handle<Transform> parent() const;
    Transform& root() const;
    // Null makes this a root. Throws for a parent below this one, and between a prefab and a running scene.
    void SetParent(Handle<Transform> parent, bool worldPositionStays = true);
    // True for itself, too.
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const;
    Transform& GetChild(int index) const;
    // A snapshot, safe to walk while the hierarchy changes.
    std::vector<Handle<Transform>> children() const;
    // A child by name, or a descendant by a path such as "Panel/Title"; inactive ones count.
    Handle<Transform> Find(std::string_view path) const;
    void DetachChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    void OnLoaded() override { Invalidate(); }
    static void Describe(Type<Transform>& type);

    // Beside the transforms made just before and after it: a skeleton's bones lie side by side.
    static void* operator new(std::size_t size) { return scene_pool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { scene_pool::Release(block, size); }

protected:
    // For a transform that derives its local position from something else.
    void StoreLocalPosition(const Vector3& position);
    // Somebody set the local or world position, or a new parent did by keeping the world pose.
    virtual void OnLocalPositionSet() {}
    // The object has a new parent (or is new to its scene); no hook of a behaviour has run for that yet. With
    // `worldPositionStays` the local pose has been set already.
    virtual void OnReparented([[maybe_unused]] bool worldPositionStays) {}
    // The object has moved among its siblings.
    virtual void OnSiblingIndexSet() {}

private:
    friend class GameObject;
    friend class ObjectTreeBuilder;

    const Transform* parentTransform() const { return _parent; }
    void Invalidate() const;
    // GameObject keeps the links between transforms as it moves objects in the tree.
    void JoinParent(Transform* parent);
    void LeaveParent();
    void TakePlaceOf(Transform& former);
    // The link that leads to that child.
    Transform** LinkTo(const Transform& child);
    void KeepWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    // The parent object's transform, and the children's in no particular order: walks through the tree of a crowd's
    // skeletons then read only transforms, with what they need side by side in front of the matrix.
    Transform* _parent = nullptr;
    Transform* _firstChild = nullptr;
    Transform* _nextSibling = nullptr;
    mutable bool _stale = true;  // then so are all below
    mutable std::uint32_t _worldVersion = 0;
    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();
    mutable Matrix4x4 _world;
};

}  // namespace kavrix
