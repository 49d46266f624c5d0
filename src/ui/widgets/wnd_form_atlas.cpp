/*
 * Looks sprites up by name through an index that is built on demand. The index holds positions in
 * the entry list, so code that adds or removes entries must clear it, and the next `GetSprite`
 * builds it again.
 */
#include "ui/widgets/wnd_form_atlas.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/render/sprite.h"

namespace kavrix {

void WndFormSpriteData::Describe(Type<WndFormSpriteData>& type) {
    type.Extends<Object>()
        .NativeOnly()
        .Field("sprite", &WndFormSpriteData::sprite, Stored)
        .Field("name", &WndFormSpriteData::name, Stored);
}

std::shared_ptr<Sprite> WndFormAtlas::GetSprite(const std::string& name) {
    // Empty stands for "not built". An atlas without entries comes through here every time, at
    // little cost.
    if (_spriteDataIndices.empty()) RebuildIndices();
    const auto found = _spriteDataIndices.find(name);
    if (found == _spriteDataIndices.end()) return nullptr;
    const std::shared_ptr<Sprite>& sprite = _spriteDatas[found->second]->sprite;
    return sprite && sprite->alive() ? sprite : nullptr;
}

void WndFormAtlas::RebuildIndices() {
    _spriteDataIndices.clear();
    // A later entry overwrites an earlier one of the same name: for a, b, a the index gives 2 for
    // a.
    for (size_t index = 0; index < _spriteDatas.size(); ++index) _spriteDataIndices[_spriteDatas[index]->name] = index;
}

std::string WndFormAtlas::AddOrUpdateSprite(const std::string& name, std::shared_ptr<Sprite> sprite) {
    const auto found = std::ranges::find(_spriteDatas, name, &WndFormSpriteData::name);
    if (found != _spriteDatas.end()) {
        (*found)->sprite = std::move(sprite);
        // The index stays, since neither the name nor the position has changed.
        return "UPDATE: " + name + "\n";
    }
    WndFormSpriteData& entry = *_spriteDatas.emplace_back(std::make_shared<WndFormSpriteData>());
    entry.sprite = std::move(sprite);
    entry.name = name;
    _spriteDataIndices.clear();
    return "ADD: " + name + "\n";
}

std::string WndFormAtlas::DeleteNullSprites() {
    const auto isNull = [](const auto& entry) { return !entry->sprite || !entry->sprite->alive(); };
    std::string report;
    // The report is written before the erasing, while the names still exist.
    for (const auto& entry : _spriteDatas) {
        if (isNull(entry)) report += "DELETE: " + entry->name + "\n";
    }
    std::erase_if(_spriteDatas, isNull);
    _spriteDataIndices.clear();
    return report;
}

// The other methods use entries without a null test, so empty ones are dropped here.
void WndFormAtlas::OnLoaded() { std::erase(_spriteDatas, nullptr); }

void WndFormAtlas::Describe(Type<WndFormAtlas>& type) {
    type.Extends<Component>().NativeOnly().Field("spriteDatas", &WndFormAtlas::_spriteDatas, Stored);
}

}  // namespace kavrix
