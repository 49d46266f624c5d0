// The desktop's runtime permissions. Nobody is asked: storage is granted from the start and all else is refused for
// good, unless a test decides otherwise.
#pragma once

#include <map>
#include <string>

#include "desktop/services/native_classes.h"

namespace kavrix {

// From the most to the least willing.
enum class PermissionAnswer { Granted, GrantedWhenAsked, Refused, RefusedForGood };

class DesktopPermissions {
public:
    static constexpr const char* kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

    explicit DesktopPermissions(NativeClasses& classes);
    DesktopPermissions(const DesktopPermissions&) = delete;

    void Set(const std::string& permission, PermissionAnswer answer) { _answers[permission] = answer; }
    int settingsPagesOpened() const { return _settingsPagesOpened; }

private:
    PermissionAnswer AnswerFor(const std::string& permission) const;
    void Request(const TextList& permissions);
    void OpenSettingsPage();

    std::map<std::string, PermissionAnswer> _answers{{kReadStorage, PermissionAnswer::Granted},
                                                     {kWriteStorage, PermissionAnswer::Granted}};
    int _settingsPagesOpened = 0;
};

}  // namespace kavrix
