// The second install-attribution service of the account SDK. It is only told things and never answers.
#pragma once

#include <string>

#include "platform/sdk/sdk_module.h"

namespace kavrix {

class PartyTrackPlatform {
public:
    static PartyTrackPlatform& Instance() { return PerRun<PartyTrackPlatform>(); }

    void SetPartyTrackSetting(int partyID, const std::string& partyKey) {
        GetPartyTrackClass().Call("SetPartyTrackSetting", partyID, partyKey);
    }
    void Start() { GetPartyTrackClass().Call("StartPartyTrack"); }
    void SendEvent(int eventID) { GetPartyTrackClass().Call("SendEvent", std::to_string(eventID)); }

    static NativeHandle GetPartyTrackClass() { return SdkClass("platform.PartyTrackPlatform"); }
};

}  // namespace kavrix
