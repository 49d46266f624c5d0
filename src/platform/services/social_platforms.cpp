#include "platform/services/social_platforms.h"

namespace kavrix {

TwitterPlatform::TwitterPlatform()
    : SocialModule("TwitterPlatform", "TWITTER_PLATFORM_CALLBACK_ONSUCCESS_MSG",
                   "TWITTER_PLATFORM_CALLBACK_ONCANCEL_MSG", "TWITTER_PLATFORM_CALLBACK_ONERROR_MSG") {}

void TwitterPlatform::Compose(const std::string& message, const std::string& imgPath) {
    GetTwitterClass().Call("Compose", message, imgPath);
}

void TwitterPlatform::Logout() { GetTwitterClass().Call("LogOut"); }

InstagramPlatform::InstagramPlatform()
    : SocialModule("InstagramPlatform", "INSTAGRAM_PLATFORM_CALLBACK_ONSUCCESS_MSG",
                   "INSTAGRAM_PLATFORM_CALLBACK_ONCANCEL_MSG", "INSTAGRAM_PLATFORM_CALLBACK_ONERROR_MSG") {}

void InstagramPlatform::SharePhoto(const std::string& imgPath) { GetInstagramClass().Call("SharePhoto", imgPath); }

}  // namespace kavrix
