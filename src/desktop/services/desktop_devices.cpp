/*
 * Answers for attribution, screenshots and voice chat on a desktop. Attribution replies with a
 * fixed organic result, a screenshot goes from the screen capture to a PNG file and then to the
 * imageSaved event, and voice requests queue a failure that Poll delivers.
 */
#include "desktop/services/desktop_devices.h"

#include "engine/base/application.h"
#include "engine/base/bitmap.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/device/native_messages.h"
#include "engine/render/render_loop.h"
#include "platform/sdk/orvo_tools.h"

namespace kavrix {
namespace {

std::string SavePicture(const Bitmap& picture) {
    const auto& folder = Application::settings().dataDirectory;
    if (folder.empty()) throw std::runtime_error("there is no data directory");
    // The empty path forces the first pass. If screenshot-1000.png exists, the next name tried is
    // screenshot-1001.png.
    std::filesystem::path file;
    // Counting on from the time keeps two pictures of one moment apart.
    for (auto number = OrvoTools::CurrentTimeMillis(); file.empty() || exists(file); ++number) {
        file = folder / "Pictures" / Format("screenshot-{0}.png", number);
    }
    WriteFileAtomically(file, picture.EncodePng(/*withAlpha=*/false));
    return file;
}

}  // namespace

void OrganicAttribution::RequestConversionData(const std::string& callbackObject) {
    NativeMessages::Send(callbackObject, kDataMethod, R"({"af_status":"Organic"})");
}

void ScreenshotSaver::SaveScreenshot() {
    ScreenCapture::Capture([](const Bitmap& picture) {
        // Set only once the file is written, so an empty path tells the listeners of imageSaved
        // that nothing was saved.
        std::optional<std::string> path;
        Guarded("saving a screenshot", [&] { path = SavePicture(picture); });
        NativeMessages::Post([path] { Current().imageSaved.Invoke(path); });
    });
}

void OfflineVoiceEngine::Poll() {
    // The queue is emptied before its entries run. A completion that joins again adds to the fresh
    // queue and is answered by the next Poll, instead of changing the vector being walked.
    for (const auto& complete : std::exchange(_completions, {})) complete();
}

int OfflineVoiceEngine::FailJoin(const std::string& roomName) {
    // The event waits for Poll, so the caller has its return code first.
    _completions.push_back([this, roomName] { joinRoomComplete.Invoke(VoiceCompletion::JoinFailure, roomName, 0); });
    return kNotSupported;
}

int OfflineVoiceEngine::QuitRoom(const std::string& roomName, int) {
    _completions.push_back([this, roomName] { quitRoomComplete.Invoke(VoiceCompletion::RoomOffline, roomName, 0); });
    return kNotSupported;
}

}  // namespace kavrix
