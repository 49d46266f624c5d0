// An object tree kept as an asset, to be cloned with Instantiate. Its objects are never active, so no hook of theirs
// runs. The prefab owns them: keep the prefab, not only a handle to its root.
#pragma once

#include "engine/reflect/asset.h"
#include "engine/scene/scene.h"

namespace kavrix {

class Prefab final : public Asset {
public:
    // With an empty root of that name, for importers to build on with GameObject::Create(name, &parent).
    static std::shared_ptr<Prefab> Create(std::string name);

    // Throws once the prefab is unloaded.
    GameObject& root() const { return *_root; }

    static void Describe(Type<Prefab>& type);

private:
    friend class ObjectTreeBuilder;
    void OnUnload() override;

    Scene _scene{"", false};
    Handle<GameObject> _root;
};

}  // namespace kavrix
