#include "core/util/vq_utils.h"

#include <malloc.h>

#include "core/text/string_helpers.h"
#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/base/hash.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/game_object.h"

namespace kavrix {
namespace {

// The unit of the \uXXXX with which the text begins.
std::optional<char16_t> LeadingEscape(std::u16string_view text) {
    if (!text.starts_with(u"\\u")) return std::nullopt;
    // A text cut short yields fewer than four digits, which the size check below rejects; the
    // backslash is then copied like any other character.
    const auto bytes = FromHex(ToUtf8(text.substr(2, 4)));
    if (!bytes || bytes->size() != 2) return std::nullopt;
    return static_cast<char16_t>((*bytes)[0] << 8 | (*bytes)[1]);
}

}  // namespace

void VqUtils::MemFree(eMemFree what) {
    if (what == eMemFree::unloadUnusedAssets || what == eMemFree::all) Resources::UnloadUnusedAssets();
    // Runs after the unloading, so that with `all` any heap memory released by that call is within
    // reach of the trim.
    if (what == eMemFree::gc || what == eMemFree::all) malloc_trim(0);
}

std::string VqUtils::EncodeJsString(std::string_view s) {
    std::string literal = "\"";
    for (const char16_t unit : ToUtf16(s)) {
        if (unit < 0x80) {
            AppendLiteralCharacter(literal, static_cast<char>(unit), "\"\\'");
        } else {
            // A character beyond U+FFFF arrives as two surrogate units and is written as two
            // escapes.
            literal += Format("\\u{0:X04}", unit);
        }
    }
    return literal + '"';
}

std::string VqUtils::ConvertHexStringToUnicode(std::string_view textStore) {
    const std::u16string source = ToUtf16(textStore);
    std::u16string decoded;
    for (std::u16string_view rest = source; !rest.empty();) {
        const auto escaped = LeadingEscape(rest);
        decoded += escaped.value_or(rest.front());
        // An escape takes six units: the backslash, the u and four digits. Surrogate halves from
        // neighbouring escapes meet in `decoded` and are converted together at the end.
        rest.remove_prefix(escaped ? 6 : 1);
    }
    return ToUtf8(decoded);
}

std::string VqUtils::GetTargetLocalPath(std::string_view path) {
    const std::size_t start = path.find("Assets");
    return std::string(start == path.npos ? path : path.substr(start));
}

void VqUtils::ActivateRecursively(GameObject& object, bool state) {
    if (state) object.SetActive(true);
    SetActiveChildren(object, state);
    if (!state) object.SetActive(false);
}

// Leaves the object's own state alone and switches all levels below it.
void VqUtils::SetActiveChildren(GameObject& object, bool state) {
    for (const Handle<Transform>& child : object.transform().children()) {
        if (child) ActivateRecursively(child->gameObject(), state);
    }
}

void VqUtils::SetActiveSelf(GameObject& object, bool state) { object.SetActive(state); }

// A parent that is switched off makes this false, even if the object itself is on.
bool VqUtils::GetActive(const GameObject* object) { return object && object->alive() && object->activeInHierarchy(); }

void VqUtils::CollectConstCodeName(const ClassInfo& type, std::map<int, std::string>& names) {
    // Goes from the class up through its bases, so for a shared value the derived class's name is
    // kept over a base's. Names already in the map win over both.
    for (const ClassInfo* owner = &type; owner; owner = owner->base()) {
        for (const MemberInfo& member : owner->members()) {
            if (!member.isStatic || !member.isField()) continue;
            // Static fields belong to no object, hence the null.
            const Value constant = member.Get(nullptr);
            if (constant.form() != Value::Form::Integer) continue;
            const int value = constant.ToInt();
            // try_emplace returns the entry already there, or the new one, which then matches
            // itself. Names that differ only in case are not reported.
            if (!EqualsIgnoreCase(names.try_emplace(value, member.name).first->second, member.name)) {
                VQDebug::LogErrorFormat("{0} Code duplicate: {1} => {2}", type.simpleName(), value, member.name);
            }
        }
    }
}

}  // namespace kavrix
