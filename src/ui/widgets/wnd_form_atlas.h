// Sprites by name: the component on the root of an atlas prefab. WndFormUtility loads and keeps the atlases.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/scene/game_object.h"

namespace kavrix {

class Sprite;

struct WndFormSpriteData : Object {
    std::shared_ptr<Sprite> sprite;
    std::string name;

    static void Describe(Type<WndFormSpriteData>& type);
};

class WndFormAtlas : public Component {
public:
    // The flip-books share the entries, and so see a sprite that is replaced.
    using Entries = std::vector<std::shared_ptr<WndFormSpriteData>>;

    const Entries& spriteDatas() const { return _spriteDatas; }
    // Of the last entry with that name; null when there is none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name);
    void RebuildIndices();

    // These answer a line for each entry that they changed.
    std::string AddOrUpdateSprite(const std::string& name, std::shared_ptr<Sprite> sprite);
    std::string DeleteNullSprites();

    void OnLoaded() override;
    static void Describe(Type<WndFormAtlas>& type);

private:
    Entries _spriteDatas;
    std::unordered_map<std::string, size_t> _spriteDataIndices;  // emptied when entries come or go
};

}  // namespace kavrix
