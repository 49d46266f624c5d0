// The device's gallery, and the upload of players' pictures.
#include <deque>

#include "app/process/base_proc_lua.h"
#include "app/services/picture_shapes.h"
#include "app/services/services_types.h"
#include "engine/reflect/type.h"
#include "engine/render/image_picker.h"
#include "platform/sdk/orvo_function.h"
#include "platform/sdk/orvo_platform.h"

namespace kavrix {
namespace {

// Each screenshot is answered once, to the process that asked for it.
class PendingScreenshots {
public:
    // The listener captures this, so the object has to stay at its address for as long as the
    // picker can raise imageSaved.
    PendingScreenshots() {
        ImagePicker::Current().imageSaved.AddListener([this](const auto& path) { OnImageSaved(path); });
    }

    void Add(std::shared_ptr<BaseProcLua> asker) { _askers.push_back(std::move(asker)); }

private:
    // Results carry no mark of their request; they are matched by order, the oldest asker first. A
    // result that nobody waits for is dropped.
    void OnImageSaved(const std::optional<std::string>& path) {
        if (_askers.empty()) return;
        // The asker leaves the queue before it is called, so a script that asks for another
        // screenshot in its handler finds the queue already in order. The local pointer keeps the
        // process alive during the call.
        const std::shared_ptr<BaseProcLua> asker = std::move(_askers.front());
        _askers.pop_front();
        path ? asker->CallProcessBase("OnImageSaveSuccess", *path) : asker->CallProcessBase("OnImageSaveFail");
    }

    // Shared ownership: a process that has asked lives at least until its answer.
    std::deque<std::shared_ptr<BaseProcLua>> _askers;
};

// The asker is queued before the picture is taken. The first use also creates the listener, so a
// result that comes during SaveScreenshot still finds both.
void DoScreenShot() {
    if (!BaseProcLua::Instance()) throw std::logic_error("there is no Lua process to hear of the screenshot");
    PerRun<PendingScreenshots>().Add(BaseProcLua::Instance());
    ImagePicker::Current().SaveScreenshot();
}

void UploadHeadIcon(const std::string& serverID, const std::string& characterID, const Texture2D& photo) {
    OrvoPlatform::Instance().UploadHeadIcon(serverID, characterID, photo.EncodeToJPG());
}

void UploadRecentImage(const std::string& serverID, const std::string& characterID, const Texture2D& photo) {
    OrvoPlatform::Instance().UploadRecentImage(serverID, characterID, photo.EncodeToJPG());
}

// The picture goes up twice, in full and at half size: 1080 x 1920 is accompanied by 540 x 960.
// Both are encoded from one bitmap, so the texture is read once.
void UploadMessageImage(const Texture2D& photo) {
    const Bitmap picture = photo.ToBitmap();
    OrvoPlatform::Instance().UploadMessageImage(picture.EncodeJpeg(), HalfSize(picture).EncodeJpeg());
}

}  // namespace

void DescribePictureServices(Type<BaseProcLua>& type) {
    type.Static("GetImageFromGallery", [] { ImagePicker::Current().PickFromGallery(); })
        .Static("DoScreenShot", &DoScreenShot)
        .Static("UploadHeadIcon", &UploadHeadIcon)
        .Static("UploadRecentImage", &UploadRecentImage)
        .Static("UploadMessageImage", &UploadMessageImage)
        .Static("GetLoginMgrPlayerID", &OrvoFunction::GetPlayerId)
        .Static("GetDSSDownloadURL", &OrvoFunction::GetDSSDownloadURL);
}

}  // namespace kavrix
