#include "engine/assets/asset_document.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/text.h"

namespace kavrix {
namespace {

// Documents are walked recursively, on threads with ordinary stacks.
constexpr int kDeepestNesting = 256;
constexpr std::size_t kLongestReference = 1024;

bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const char c = text[i];
        if (c == '"') {
            inText = !inText;
        } else if (inText) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > kDeepestNesting;
}

void CollectTexts(const Json& value, std::set<std::string_view>& texts) {
    if (value.is_structured()) {
        for (const Json& element : value) CollectTexts(element, texts);
    } else if (const auto* text = value.get_ptr<const std::string*>()) {
        if (text->size() <= kLongestReference && Contains(*text, ".")) texts.insert(*text);
    }
}

}  // namespace

bool IsAssetDocument(std::string_view path) {
    constexpr std::string_view kJson = ".json";
    return EndsWithIgnoreCase(path, kJson) && WithoutAssetExtension(path).size() + kJson.size() < path.size();
}

Json ParseJson(std::string_view text) {
    if (IsNestedTooDeeply(text)) throw LoadError("the document is nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();  // "[json.exception.parse_error.101] parse error at ..."
        throw LoadError(std::string(TrimStart(message.substr(message.find(']') + 1))));
    }
}

std::vector<AssetReference> PossibleReferences(const Json& document) {
    std::set<std::string_view> texts;
    CollectTexts(document, texts);
    std::vector<AssetReference> references;
    for (const std::string_view text : texts) references.push_back(AssetReference::Parse(text));
    return references;
}

}  // namespace kavrix
