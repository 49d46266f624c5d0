/*
 * Makes the text anew from the kept bytes on each call, and describes both forms as properties of
 * the type.
 */
#include "engine/assets/text_asset.h"

#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace kavrix {

std::string TextAsset::text() const { return std::string(WithoutByteOrderMark(AsText(_bytes))); }

void TextAsset::Describe(Type<TextAsset>& type) {
    type.Extends<Asset>().Property("text", &TextAsset::text).Property("bytes", &TextAsset::bytes);
}

}  // namespace kavrix
