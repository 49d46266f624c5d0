/*
 * Finds fonts by path and language and puts localised text on a label, an input field or an image.
 * A font path is normalised, exchanged for the language and cut at its extension, then looked up
 * among the bundles before the built-in resources. SetBundleFont fills that lookup, so it has to
 * run before the GetFont calls that should find the bundle.
 */
#include "ui/widgets/ui_string.h"

#include "content/bundles/asset_bundle_op.h"
#include "core/text/string_localize.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/reflect/type.h"
#include "ui/widgets/wnd_form_utility.h"

namespace kavrix {
namespace {

struct FontReplacement {
    std::string_view font;
    StringLocalize::ELang language;
    std::string_view replacement;
};

// Neither path is normalised again, so a row needs lower case, forward slashes and the extension.
constexpr FontReplacement kFontLangMap[] = {
    {"fonts/truetype/cguyinhk-bold.otf", StringLocalize::ELang::Lang_China, "fonts/truetype/cguyinprc-bold.otf"},
};

struct BundleFonts {
    std::unordered_map<std::string, std::shared_ptr<AssetBundleOP>> bundles;
};

std::string Normalized(std::string_view path) { return ToLower(Replace(path, "\\", "/")); }

std::string ForLanguage(const std::string& path) {
    for (const FontReplacement& row : kFontLangMap) {
        if (row.font == path && row.language == StringLocalize::language()) return std::string(row.replacement);
    }
    return path;
}

}  // namespace

std::shared_ptr<Font> UIString::GetFont(std::string_view fontAsset) {
    if (fontAsset.empty()) return nullptr;
    std::string path = ForLanguage(Normalized(fontAsset));
    // For Lang_China, "fonts/truetype/cguyinhk-bold.otf" ends here as
    // "fonts/truetype/cguyinprc-bold". A bundle is asked only for the last part, "cguyinprc-bold",
    // the resources for the whole path.
    path = path.substr(0, path.rfind('.'));

    const auto& bundles = PerRun<BundleFonts>().bundles;
    if (const auto found = bundles.find(path); found != bundles.end()) {
        if (auto font = found->second->Load<Font>(path.substr(path.rfind('/') + 1))) return font;
    }
    return Resources::Load<Font>(path);
}

void UIString::SetBundleFont(std::string_view name, std::shared_ptr<AssetBundleOP> bundle) {
    // The language exchange is not made here, so a bundle for a replacement font must be set under
    // the replacement's path. A null bundle leaves an earlier one in place.
    if (bundle) PerRun<BundleFonts>().bundles[Normalized(name)] = std::move(bundle);
}

void UIString::Start() {
    const auto label = GetComponent<Text>();
    if (label && !_fontAsset.empty()) label->SetFont(GetFont(_fontAsset));
    if (_key > 0) ShowLocalized(StringLocalize::GetString(_key));
}

void UIString::ShowLocalized(const std::string& text) const {
    if (text.empty()) return;
    if (const auto label = GetComponent<Text>()) {
        // The label that displays an input field's text is set through the field, so that the
        // field holds the same text; its other labels are set directly.
        const auto field = WndFormUtility::FindInParents<InputField>(gameObject());
        return field && field->textComponent == label ? field->SetText(text) : label->SetText(text);
    }
    const auto image = GetComponent<Image>();
    const std::vector<std::string> names = Split(text, '/');
    // A text without a slash changes nothing, and names after the second are ignored.
    if (!image || names.size() < 2) return;
    image->SetSprite(WndFormUtility::LoadSprite(names[0], names[1]));
    image->SetNativeSize();
}

void UIString::Describe(Type<UIString>& type) {
    type.Extends<Behaviour>()
        .NativeOnly()
        .Field("_key", &UIString::_key, Stored)
        .Field("_fontAsset", &UIString::_fontAsset, Stored);
}

}  // namespace kavrix
