// The sequence events that only tell the scripts' module "ProcessBase", which then shows or plays the thing.
#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/sequencer/sequence_event.h"

namespace kavrix {

// An event whose end is reported however it comes, so that a skipped cut-scene leaves nothing on.
class LastingNoticeEvent : public SequenceEvent {
private:
    void StopEvent() override { UndoEvent(); }
    void UndoEvent() override;

protected:
    void EndEvent() override = 0;
};

class USChangeMusicEvent : public LastingNoticeEvent {
public:
    static void Describe(Type<USChangeMusicEvent>& type);
    int musicID = 0;
    float volume = 1;

private:
    void FireEvent() override;
    void EndEvent() override;
};

class USChangeSubtitleEvent : public LastingNoticeEvent {
public:
    static void Describe(Type<USChangeSubtitleEvent>& type);
    int textID = 0;
    bool fullScreen = false;
    // The alpha by the seconds since the start, and by the seconds left; a curve without keys is no fade.
    AnimationCurve fadeIn, fadeOut;

private:
    void FireEvent() override;
    void ProcessEvent(float time) override;
    void EndEvent() override;
    bool fades() const { return fadeIn.length() > 0 || fadeOut.length() > 0; }
};

class USSetMainCameraEvent : public SequenceEvent {
public:
    static void Describe(Type<USSetMainCameraEvent>& type);
    Vector3 position, rotation;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    int fieldOfView = 60;

private:
    void FireEvent() override;
};

class USShowMapArtistText : public SequenceEvent {
public:
    static void Describe(Type<USShowMapArtistText>& type);

private:
    void FireEvent() override;
};

}  // namespace kavrix
