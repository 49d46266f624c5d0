// The talk with a player who has not granted the storage permission. It ends with a restart or with the end of the
// application, never with the update.
#pragma once

namespace kavrix {

class PermissionComp;

class PermissionPrompts {
public:
    static void ShowFirst(PermissionComp& panel);
    // Shows the prompt that follows the platform's answer; false while there is none.
    static bool ShowAnswer(PermissionComp& panel);
    // Acts on the panel's clicks; true when they have led to a question that the platform has yet to answer.
    static bool TakeClicks(PermissionComp& panel);
};

}  // namespace kavrix
