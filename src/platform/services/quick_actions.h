// Home-screen shortcuts: their records, the JSON in which a device exchanges them, and the face of the device's
// service. This platform has no such service, so nothing is published and no shortcut ever starts the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavrix {

enum class QuickActionSupportState { NoSupport, SoftwareSupport, FullSupport };

// The shortcut that started or resumed the application.
struct QuickAction {
    std::string type;
    bool isAwakeFromBackground = false;

    std::string ToString() const;
};

struct DynamicShortcut {
    std::string type;
    int icon = -1;  // none
    std::string image;
    std::string title;
    std::string subtitle;

    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
    // Nothing, and an error in the log, for a text that does not describe a shortcut.
    static std::optional<DynamicShortcut> FromJson(std::string_view json);
    // An unknown name is ignored. Throws for an icon that is not a decimal integer.
    static void SetProperty(DynamicShortcut& shortcut, std::string_view propertyName, const std::string& propertyValue);

    bool operator==(const DynamicShortcut&) const = default;
};

struct DynamicShortcutList {
    std::vector<DynamicShortcut> shortcuts;

    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
    // A fault is logged and ends the reading; the shortcuts before it are kept.
    static DynamicShortcutList FromJson(std::string_view json);
};

class QuickActionsPlugin {
public:
    static std::optional<QuickAction>& shortcut();
    static std::optional<QuickAction> GetShortcut() { return shortcut(); }
    static void ClearShortcut() { shortcut().reset(); }

    static QuickActionSupportState GetSupportState() { return QuickActionSupportState::NoSupport; }
    // Both answer the list that is in force.
    static std::vector<DynamicShortcut> SetDynamicShortcuts(const std::vector<DynamicShortcut>&) { return {}; }
    static std::vector<DynamicShortcut> GetDynamicShortcuts() { return {}; }
};

}  // namespace kavrix
