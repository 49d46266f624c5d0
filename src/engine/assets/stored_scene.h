// A scene as it is stored: {"objects": [...]}. Its objects are made, and its references followed, when it is loaded.
#pragma once

#include <memory>
#include <string_view>

#include "engine/reflect/serializer.h"

namespace kavrix {

class Scene;

class StoredScene : public Asset {
public:
    static constexpr const char* kExtension = ".scene.json";
    static bool IsSceneFile(std::string_view path);

    // These throw LoadError.
    explicit StoredScene(std::shared_ptr<const Json> document);
    void BuildInto(Scene& scene, AssetResolver& assets) const;
    // Builds the objects where none of their hooks runs, and discards them.
    void Check(AssetResolver& assets) const;

private:
    std::shared_ptr<const Json> _document;
};

}  // namespace kavrix
