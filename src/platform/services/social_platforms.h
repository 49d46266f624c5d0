// The social networks of the account SDK answer alike: success, cancel or error, with the name of the operation as the
// first argument. Here is that shape, and the two networks that only post (modules 6 and 8).
#pragma once

#include <string>

#include "platform/sdk/sdk_module.h"

namespace kavrix {

template <class Self>
class SocialModule : public SdkModule<Self, dMsgProcess> {
public:
    static void MsgProcessOnSuccess(const SdkArgs& args) { Self::Instance().doMsgProcessCallbackOnSuccess.Fire(args); }
    static void MsgProcessOnCancel(const SdkArgs& args) { Self::Instance().doMsgProcessCallbackOnCancel.Fire(args); }
    static void MsgProcessOnError(const SdkArgs& args) { Self::Instance().doMsgProcessCallbackOnError.Fire(args); }

    dMsgProcess doMsgProcessCallbackOnSuccess{this, "doMsgProcessCallbackOnSuccess"};
    dMsgProcess doMsgProcessCallbackOnCancel{this, "doMsgProcessCallbackOnCancel"};
    dMsgProcess doMsgProcessCallbackOnError{this, "doMsgProcessCallbackOnError"};

protected:
    // After the module's own name come those of its three message numbers.
    SocialModule(const char* moduleName, const char* success, const char* cancel, const char* error)
        : SdkModule<Self, dMsgProcess>(moduleName) {
        this->mMsgProcesses = {
            {"1", success, "MsgProcessOnSuccess", &Self::MsgProcessOnSuccess},
            {"2", cancel, "MsgProcessOnCancel", &Self::MsgProcessOnCancel},
            {"3", error, "MsgProcessOnError", &Self::MsgProcessOnError},
        };
    }
};

class TwitterPlatform : public SocialModule<TwitterPlatform> {
public:
    static constexpr const char* LOGIN_API = "Login";
    static constexpr const char* COMPOSE_API = "Compose";

    TwitterPlatform();

    static void Compose(const std::string& message, const std::string& imgPath);
    static void Logout();

    static NativeHandle GetTwitterClass() { return SdkClass("platform.TwitterPlatform"); }
};

class InstagramPlatform : public SocialModule<InstagramPlatform> {
public:
    static constexpr const char* SHAREPHOTO_API = "SharePhoto";

    InstagramPlatform();

    static void SharePhoto(const std::string& imgPath);

    static NativeHandle GetInstagramClass() { return SdkClass("platform.InstagramPlatform"); }
};

}  // namespace kavrix
