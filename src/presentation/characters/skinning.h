// Dresses a char base, the object with the skeleton, in skinned parts and clip sets. Avatars, pools and previews share
// it.
#pragma once

#include <span>

#include "presentation/characters/hard_points.h"

namespace kavrix {

class Material;
class Mesh;
class Renderer;
class Shader;
class SkinnedMeshRenderer;

struct SkinPart {
    std::shared_ptr<Mesh> mesh;  // a part without one is passed over
    std::shared_ptr<Material> material;
    std::vector<std::string> boneNames;
};

// Gives the root's skinned renderer the mesh of a lone part, or one new mesh of several, with bones found by name; a
// name that is not found shortens the list. With `xRayShader` the parts are drawn a second time, with that.
// Answers the renderer, or null when there was none or nothing to give it.
SkinnedMeshRenderer* ApplySkin(GameObject& root, std::span<const SkinPart> parts, Descendants bones,
                               const std::shared_ptr<Shader>& xRayShader = nullptr);
// Makes the root's skinned renderer the whole first level of its LOD group, if it has both.
void UseSkinAsFirstLod(GameObject& root);
// To the root's clip player, if it has one. A later clip replaces an earlier one of its name. `clips` may be null.
void AddClips(GameObject& root, const ClipsDataHolder* clips);

// With the texture and name of `source`, which may be null.
std::shared_ptr<Material> MakeXRayMaterial(const std::shared_ptr<Shader>& shader, const Material* source);

// The object's first renderer, if that is a T.
template <class T>
T* OwnRenderer(const GameObject& object) {
    return dynamic_cast<T*>(object.FindComponent<Renderer>());
}

}  // namespace kavrix
