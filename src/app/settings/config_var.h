// The numbers of the user's settings. They are part of the stored keys, so none may ever change.
#pragma once

namespace kavrix {

template <class T>
class Type;

// ConfigMgr appends the number to its prefix, so SelectServer is stored under "KavrixConf_1". Two
// settings with one number would overwrite each other; a new one takes a number not used before,
// the next being 30.
struct ConfigVar {
    static constexpr int SelectServer = 1;
    static constexpr int LoginAccount = 2;
    // This one, the next three and Notification are switched on by ConfigMgr when nothing is
    // stored for them.
    static constexpr int UserBGM = 3;
    static constexpr int UserSE = 4;
    static constexpr int TestBGM = 5;
    static constexpr int TestSE = 6;
    static constexpr int ReloginSvrValidTime = 7;
    static constexpr int GameVer = 8;
    static constexpr int LoginMode = 9;
    static constexpr int GameMode = 10;
    // Sealed by ConfigMgr's text accessors, as is Login_Pwd; the other settings are stored as they
    // are.
    static constexpr int LoginAuthCode = 11;
    static constexpr int IAP_VQTradeID = 12;
    static constexpr int IAP_TPOrderNO = 13;
    static constexpr int IAP_TPVerifyJson = 14;
    static constexpr int IAP_TPSignature = 15;
    static constexpr int PLAYER_GID = 16;
    static constexpr int Notification = 17;
    static constexpr int IAP_ACCID = 18;
    static constexpr int LAST_PUSH_GID = 19;
    static constexpr int ReloginSvrIP = 20;
    static constexpr int ReloginSvrPort = 21;
    static constexpr int Login_Pwd = 22;
    static constexpr int LoginllAccount = 23;
    static constexpr int MusicVolume = 24;
    static constexpr int SelectChar = 25;
    static constexpr int FirstInGameMap = 26;
    static constexpr int CachedBundleHash = 27;
    static constexpr int IsInstalled = 28;
    static constexpr int ClearCache = 29;

    static void Describe(Type<ConfigVar>& type);
};

}  // namespace kavrix
