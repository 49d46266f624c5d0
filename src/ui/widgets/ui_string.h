// Localises its object's graphic when it starts: a label gets the font for the client's language, and the text of a
// key, if there is one, goes to the label or names an image's sprite as "atlas/sprite".
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace kavrix {

class AssetBundleOP;
class Font;

class UIString : public Behaviour {
public:
    // By its path with the extension: from the bundle that was set for it, or else from the built-in resources.
    static std::shared_ptr<Font> GetFont(std::string_view fontAsset);
    // `name` is the font's path without the extension.
    static void SetBundleFont(std::string_view name, std::shared_ptr<AssetBundleOP> bundle);

    // What starting does with the key's text.
    void ShowLocalized(const std::string& text) const;

    static void Describe(Type<UIString>& type);

private:
    void Start() override;

    int _key = 0;
    std::string _fontAsset;
};

}  // namespace kavrix
