// The desktop forms of the devices that are not reached through the native bridge.
#pragma once

#include <functional>
#include <vector>

#include "engine/device/attribution.h"
#include "engine/device/voice_engine.h"
#include "engine/render/image_picker.h"

namespace kavrix {

// No advertisement leads to a desktop install, and there is nobody to report events to.
class OrganicAttribution : public Attribution {
public:
    void Start(const std::string&, const std::string&) override {}
    void RequestConversionData(const std::string& callbackObject) override;
    void TrackRichEvent(const std::string&, const EventValues&) override {}
};

// Saves screenshots to "Pictures" in the data directory. There is no gallery to pick from.
class ScreenshotSaver : public NoImagePicker {
public:
    void SaveScreenshot() override;
};

// Cannot be initialised, and completes every request with a failure, so that no script waits for ever.
class OfflineVoiceEngine : public VoiceEngine {
public:
    void SetAppInfo(const std::string&, const std::string&, const std::string&) override {}
    int Init() override { return kNotSupported; }
    std::string NameOfError(int) const override { return "NotSupported"; }
    void SetRealTimeMode() override {}

    void Poll() override;
    void Pause() override {}
    void Resume() override {}

    int JoinTeamRoom(const std::string& roomName, int) override { return FailJoin(roomName); }
    int JoinBroadcastRoom(const std::string& roomName, VoiceRole, int) override { return FailJoin(roomName); }
    int QuitRoom(const std::string& roomName, int) override;

    int OpenMic() override { return kNotSupported; }
    void CloseMic() override {}
    void OpenSpeaker() override {}
    void CloseSpeaker() override {}
    void SetSpeakerVolume(int) override {}
    int GetMicLevel() override { return 0; }

private:
    static constexpr int kNotSupported = 1;

    int FailJoin(const std::string& roomName);

    std::vector<std::function<void()>> _completions;
};

}  // namespace kavrix
