// Hard points are the transforms of a model whose names begin with "hp_", in any case. Models are joined by making a
// point of one meet the point of the same name on the other.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "presentation/characters/model_records.h"

namespace kavrix {

// Which descendants a walk visits. A hidden ancestor of the model hides none of them.
enum class Descendants { Active, All };

// The model's own transform first, then depth first.
std::vector<Transform*> TransformsOf(const GameObject& model, Descendants which);

struct Pose {
    Vector3 position;
    Quaternion rotation;

    static Pose WorldOf(const Transform& transform) { return {transform.position(), transform.rotation()}; }
    static Pose Of(const CachedHPData& point) { return {point.origPosition, point.origRotation}; }
};

// The hard points of one model, with the poses that they had when this was made.
class HardPoints {
public:
    HardPoints() = default;
    HardPoints(const GameObject& model, Descendants which);

    // In any case of letters. Of two points with one name, the later is found.
    std::shared_ptr<CachedHPData> Find(std::string_view name) const;
    // Into `transforms()`, which has the same order for every clone of the model.
    std::optional<std::size_t> IndexOf(std::string_view name) const;
    std::vector<Handle<Transform>> transforms() const;

private:
    std::vector<std::shared_ptr<CachedHPData>> _points;
    std::map<std::string, std::size_t> _indices;
};

// Makes the transform a root, at that pose.
void PlaceAlone(Transform& transform, const Pose& pose);
// Under `parent` at its origin and turned as it is, with the size it has in the world. Null makes it a root.
void PlaceAtOrigin(Transform& transform, Handle<Transform> parent);

// Hangs `model` on `socket` through `link`, so that the place `grip`, in the world as the model stands now, comes to
// lie on the socket. The model's offset from there is multiplied by `offsetScale`. It keeps its size.
void Attach(Transform& model, const Pose& grip, Transform& link, Transform& socket,
            Vector3 offsetScale = Vector3::one());
// The same, but the model grows and shrinks with the socket.
void AttachScaled(Transform& model, const Pose& grip, Transform& link, Transform& socket, Vector3 offsetScale);

}  // namespace kavrix
