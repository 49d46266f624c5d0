/*
 * Publishes the setting numbers as named constants of the reflected type ConfigVar, so that
 * scripts can pass them to ConfigMgr without writing the figures.
 */
#include "app/settings/config_var.h"

#include "engine/reflect/type.h"

namespace kavrix {

// The values come from the header and only the names are repeated here. A setting added there
// stays unknown to the reflected type until it gets its line in this chain. The texts are what a
// lookup by name has to match, so they must be kept letter for letter, LoginllAccount included,
// even if a C++ member is renamed.
void ConfigVar::Describe(Type<ConfigVar>& type) {
    type.Constant("SelectServer", SelectServer)
        .Constant("LoginAccount", LoginAccount)
        .Constant("UserBGM", UserBGM)
        .Constant("UserSE", UserSE)
        .Constant("TestBGM", TestBGM)
        .Constant("TestSE", TestSE)
        .Constant("ReloginSvrValidTime", ReloginSvrValidTime)
        .Constant("GameVer", GameVer)
        .Constant("LoginMode", LoginMode)
        .Constant("GameMode", GameMode)
        .Constant("LoginAuthCode", LoginAuthCode)
        .Constant("IAP_VQTradeID", IAP_VQTradeID)
        .Constant("IAP_TPOrderNO", IAP_TPOrderNO)
        .Constant("IAP_TPVerifyJson", IAP_TPVerifyJson)
        .Constant("IAP_TPSignature", IAP_TPSignature)
        .Constant("PLAYER_GID", PLAYER_GID)
        .Constant("Notification", Notification)
        .Constant("IAP_ACCID", IAP_ACCID)
        .Constant("LAST_PUSH_GID", LAST_PUSH_GID)
        .Constant("ReloginSvrIP", ReloginSvrIP)
        .Constant("ReloginSvrPort", ReloginSvrPort)
        .Constant("Login_Pwd", Login_Pwd)
        .Constant("LoginllAccount", LoginllAccount)
        .Constant("MusicVolume", MusicVolume)
        .Constant("SelectChar", SelectChar)
        .Constant("FirstInGameMap", FirstInGameMap)
        .Constant("CachedBundleHash", CachedBundleHash)
        .Constant("IsInstalled", IsInstalled)
        .Constant("ClearCache", ClearCache);
}

}  // namespace kavrix
