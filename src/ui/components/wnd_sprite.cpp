/*
 * Polls for a sprite and puts it on the object's image. SetNewSprite starts a load for a new name
 * through BeginLoad, which sets the flag and the countdown, and Poll ends it by success or by
 * time-out, with the callback in both cases.
 */
#include "ui/components/wnd_sprite.h"

#include "content/resources/res_mgr.h"
#include "engine/base/frame_time.h"
#include "engine/reflect/type.h"
#include "ui/image/zvk_image.h"

namespace kavrix {
namespace {

constexpr float kTimeOutSeconds = 10;

}  // namespace

void WndSprite::SetNewSprite(const std::string& newSpriteName) {
    if (newSpriteName != sAssetName) {
        sAssetName = newSpriteName;
        BeginLoad();
        return;
    }
    // The name of the sprite still on its way gives up that load: the callback comes now, and the picture never.
    _loading = false;
    CallLuaMethod();
}

void WndSprite::BeginLoad() {
    if (sBundlePath.empty() || sAssetName.empty()) return;
    _loading = true;
    _fCheckTimeOut = kTimeOutSeconds;
}

void WndSprite::Poll() {
    ResMgr& resources = ResMgr::Instance();
    _fCheckTimeOut -= Time::deltaTime();
    // Tested before the time, so a sprite that is ready just as the time runs out is still shown.
    if (resources.IsUISpriteReady(sBundlePath, sAssetName)) {
        const auto sprite = resources.GetUISprite(sBundlePath, sAssetName);
        if (const auto image = GetComponent<ZVK_Image>(); image && sprite) image->SetSprite(sprite);
    } else if (_fCheckTimeOut >= 0) {
        return;
    }
    // Cleared before the callback, so that a load started from within it is not cancelled here.
    _loading = false;
    CallLuaMethod();
}

void WndSprite::Describe(Type<WndSprite>& type) {
    type.Extends<WndAssetLoader>()
        .Field("sBundlePath", &WndSprite::sBundlePath, Stored | Script)
        .Field("sEditorPath", &WndSprite::sEditorPath, Stored | Script)
        .Method("SetNewSprite", &WndSprite::SetNewSprite);
}

}  // namespace kavrix
