/*
 * Checks the outer shape of a scene's JSON on construction and builds its objects on demand. As
 * the constructor insists on "objects", BuildInto can rely on the key; Check runs the same build
 * into a local scene that ends with the call.
 */
#include "engine/assets/stored_scene.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/scene/object_tree.h"

namespace kavrix {

bool StoredScene::IsSceneFile(std::string_view path) { return EndsWithIgnoreCase(path, kExtension); }

StoredScene::StoredScene(std::shared_ptr<const Json> document) : _document(std::move(document)) {
    if (!_document->contains("objects") || _document->size() != 1) {
        throw LoadError("a scene is an object with the one key \"objects\"");
    }
}

void StoredScene::BuildInto(Scene& scene, AssetResolver& assets) const {
    LoadSceneObjects(_document->at("objects"), scene, &assets);
}

void StoredScene::Check(AssetResolver& assets) const {
    Scene idle(name(), false);
    BuildInto(idle, assets);
}

}  // namespace kavrix
