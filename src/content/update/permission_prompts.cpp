/*
 * Leads the player through the storage permission by one shared state, which both the prompts and
 * the clicks read. ShowAnswer picks a prompt from that state, and TakeClicks turns a click into a
 * new request, a visit to the settings or the end of the application. ProcessUpdate alternates
 * between the two: true from either one passes control to the other.
 */
#include "content/update/permission_prompts.h"

#include "content/update/permission_comp.h"
#include "content/update/storage_permission.h"
#include "platform/sdk/permission_manager.h"
#include "ui/framework/wnd_form.h"

namespace kavrix {
namespace {

struct Prompt {
    const char* title;
    const char* message;
    const char* ok;
    // Null means that the prompt has no cancel button; Show then hides the button and leaves its
    // old text alone.
    const char* cancel = nullptr;
};

constexpr const char* kRestartMessage =
    "遊戲基礎權限設定已設定完畢，將重新啟動遊戲使設定生效，為了更好的遊戲體驗，請確定後繼續";

constexpr Prompt kFirst{"提示", "即將進行遊戲基礎權限設定，拒絕將無法遊戲，為了更好的遊戲體驗，請確定後繼續", "確定"};
constexpr Prompt kAfterGrant{"提示", kRestartMessage, "確定"};
constexpr Prompt kAfterCancel{"請求許可", "須允許權限才能進行遊戲，請允許存取裝置中的相片、媒體、檔案", "確定", "退出"};
constexpr Prompt kAfterDenial{"溫馨提醒", "為了更好的遊戲體驗，請去設置中打開權限", "設置"};
constexpr Prompt kAfterSettings{"提示", kRestartMessage, "確定", "退出"};

// A reference, so an assignment to State() changes the shared permission state itself.
int& State() { return StoragePermission::Current().iConfirm_READ_EXTERNAL_STORAGE; }

void Show(PermissionComp& panel, const Prompt& prompt) {
    panel.SetTitle(prompt.title);
    panel.SetText(prompt.message);
    panel.SetButtonOK(prompt.ok);
    if (prompt.cancel) panel.SetButtonCancel(prompt.cancel);
    panel.SetShow(true);
    panel.SetShowConfirm(true);
    panel.SetShowConfirmOK(true);
    panel.SetShowConfirmCancel(prompt.cancel != nullptr);
}

bool Confirm(PermissionComp& panel) {
    StoragePermission& permission = StoragePermission::Current();
    if (State() == StoragePermission::kUnknown || State() == StoragePermission::kCancelled) {
        // The old answer has to go before the new request. If kCancelled stayed, ShowAnswer would
        // take it for the platform's reply and show the same prompt again.
        State() = StoragePermission::kUnknown;
        panel.SetShowConfirm(false);
        StoragePermission::RequestPermission();
        return true;
    }
    // The flag is raised only when the state is kDenied, as the comparison comes first. The first
    // denial thus opens the settings, while a second one finds the flag set and falls through to
    // the end of the application.
    if (State() == StoragePermission::kDenied && !std::exchange(permission.bTransferPermission, true)) {
        // This state has a prompt of its own, so the next ShowAnswer offers the restart without
        // waiting for a platform answer.
        State() = StoragePermission::kSentToSettings;
        panel.SetShowConfirm(false);
        PermissionManager::Instance().OpenPermissionSetting();
        return true;
    }
    // A granted permission takes effect only in a new run; any other answer just ends this one.
    if (State() == StoragePermission::kGranted || State() == StoragePermission::kSentToSettings) {
        permission.bRestart = true;
    }
    WndForm::QuitApp();
    return false;
}

}  // namespace

void PermissionPrompts::ShowFirst(PermissionComp& panel) {
    if (!panel.IsShow()) Show(panel, kFirst);
}

bool PermissionPrompts::ShowAnswer(PermissionComp& panel) {
    switch (State()) {
        case StoragePermission::kGranted: Show(panel, kAfterGrant); return true;
        case StoragePermission::kCancelled: Show(panel, kAfterCancel); return true;
        case StoragePermission::kDenied: Show(panel, kAfterDenial); return true;
        case StoragePermission::kSentToSettings: Show(panel, kAfterSettings); return true;
        default: return false;
    }
}

bool PermissionPrompts::TakeClicks(PermissionComp& panel) {
    if (std::exchange(panel.bClickedOK, false)) return Confirm(panel);
    const bool mayCancel = State() == StoragePermission::kCancelled || State() == StoragePermission::kSentToSettings;
    // The exchange stands before mayCancel so that a cancel click is used up even where the prompt
    // has no such button; it cannot take effect later in another state.
    if (std::exchange(panel.bClickedCancel, false) && mayCancel) WndForm::QuitApp();
    return false;
}

}  // namespace kavrix
