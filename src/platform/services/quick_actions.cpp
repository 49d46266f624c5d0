/*
 * Converts launcher shortcuts to compact JSON and back, and holds the shortcut of the current run.
 * Writing is done by hand with Escape and Format, while reading first repairs control characters
 * and then uses the JSON parser. Single shortcuts and lists share ReadShortcut, which passes each
 * member through SetProperty.
 */
#include "platform/services/quick_actions.h"

#include <stdexcept>

#include "engine/base/engine_log.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "platform/json_data.h"

namespace kavrix {
namespace {

struct LaunchShortcut {
    std::optional<QuickAction> shortcut;
};

std::string Escape(std::string_view text) {
    // The two strings are matched by position and must stay the same length and order: a newline
    // is at index 2, which gives 'n'. Other control characters and UTF-8 bytes pass unchanged.
    constexpr std::string_view kSpecial = "\b\t\n\f\r\"\\/";
    constexpr std::string_view kLetters = "btnfr\"\\/";
    std::string escaped;
    for (const char c : text) {
        const std::size_t index = kSpecial.find(c);
        if (index != kSpecial.npos) escaped += '\\';
        escaped += index != kSpecial.npos ? kLetters[index] : c;
    }
    return escaped;
}

// The written form has no white space and leaves the rarer control characters bare, which a JSON parser refuses.
JsonData ParseWrittenForm(std::string_view json) {
    std::string strict;
    for (const char c : json) {
        const bool bare = static_cast<unsigned char>(c) < ' ' && c != '\t' && c != '\n' && c != '\r';
        strict += bare ? Format("\\u{0:X4}", int{c}) : std::string(1, c);
    }
    return JsonData::Parse(strict);
}

DynamicShortcut ReadShortcut(const JsonData& object) {
    DynamicShortcut shortcut;
    for (const auto& [name, value] : object.Members()) {
        DynamicShortcut::SetProperty(shortcut, name, value.ToString());
    }
    return shortcut;
}

}  // namespace

std::string QuickAction::ToString() const {
    // The length is in UTF-16 units: an emoji of four UTF-8 bytes counts as 2.
    return Format("  Type: {0} (length: {1})\n  isAwakeFromBackground: {2}", type, Utf16Length(type),
                  isAwakeFromBackground);
}

std::string DynamicShortcut::ToJson() const {
    // Doubled braces are Format's way of writing one brace. The icon has no quotes because it is a
    // number.
    return Format(R"({{"type":"{0}","icon":{1},"image":"{2}","title":"{3}","subtitle":"{4}"}})", Escape(type), icon,
                  Escape(image), Escape(title), Escape(subtitle));
}

std::optional<DynamicShortcut> DynamicShortcut::FromJson(std::string_view json) {
    std::optional<DynamicShortcut> shortcut;
    // Assigned only after the whole shortcut has been read, so a failure part-way leaves no
    // half-filled result.
    Guarded("DynamicShortcut.FromJson", [&] { shortcut = ReadShortcut(ParseWrittenForm(json)); });
    return shortcut;
}

// Unknown names are ignored. An icon that is not an integer throws and leaves the old icon in
// place.
void DynamicShortcut::SetProperty(DynamicShortcut& shortcut, std::string_view propertyName,
                                  const std::string& propertyValue) {
    if (propertyName == "type") shortcut.type = propertyValue;
    if (propertyName == "image") shortcut.image = propertyValue;
    if (propertyName == "title") shortcut.title = propertyValue;
    if (propertyName == "subtitle") shortcut.subtitle = propertyValue;
    if (propertyName != "icon") return;
    const auto icon = ParseInteger(propertyValue);
    if (!icon) throw std::runtime_error("the icon of a shortcut is not an integer");
    shortcut.icon = *icon;
}

std::string DynamicShortcutList::ToJson() const {
    std::vector<std::string> forms;
    for (const DynamicShortcut& shortcut : shortcuts) forms.push_back(shortcut.ToJson());
    return R"({"shortcuts":[)" + Join(forms, ",") + "]}";
}

DynamicShortcutList DynamicShortcutList::FromJson(std::string_view json) {
    DynamicShortcutList list;
    // The list is still empty, so its form is {"shortcuts":[]}, 16 characters. A shorter answer,
    // such as "null", is not parsed at all.
    if (json.size() < list.ToJson().size()) return list;  // what a device without shortcuts may answer
    Guarded("DynamicShortcutList.FromJson", [&] {
        for (const JsonData& element : ParseWrittenForm(json)["shortcuts"].Elements()) {
            // Added one by one, so if the third element fails, the first two are already in the
            // list.
            list.shortcuts.push_back(ReadShortcut(element));
        }
    });
    return list;
}

// Returns a reference to the stored value, so callers can set or clear it as well as read it.
std::optional<QuickAction>& QuickActionsPlugin::shortcut() { return PerRun<LaunchShortcut>().shortcut; }

}  // namespace kavrix
