// Opens a page of the mobile platform's store in the web view: asks for a page token with a signed request, then loads
// the signed address of the page.
#pragma once

#include <string>

#include "platform/webplugin/vq_login_base.h"

namespace kavrix {

enum class VQMP_REDIRECT_NO {
    VQMP_REDIRECT_NO_HOME,
    VQMP_REDIRECT_NO_GAMES,
    VQMP_REDIRECT_NO_NEWS,
    VQMP_REDIRECT_NO_STORE,
    VQMP_REDIRECT_NO_GOODS,
    VQMP_REDIRECT_NO_HELP,
    VQMP_REDIRECT_NO_CARD,
};

class VQLogin_VQMobilePlatformStore : public VQLoginBase {
public:
    using VQLoginBase::VQLoginBase;

    // For the platform account that is logged in.
    void RunOpenVQMP_VQAcc(VQMP_REDIRECT_NO redirectNO);
    // For any account name; needs no login.
    void RunOpenVQMP_CustomAcc(const std::string& accountName, VQMP_REDIRECT_NO redirectNO);

private:
    enum class AccountType { Platform = 1, Custom = 2 };

    void RequestPageToken(const std::string& account, int srctype, AccountType type, VQMP_REDIRECT_NO page);
    void OpenPage(const JsonData& reply, VQMP_REDIRECT_NO page);
};

}  // namespace kavrix
