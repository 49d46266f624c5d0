/*
 * Turns sequence events into notices for the scripts, sent through CutSceneEvents. The music and
 * subtitle events last for a while: their end is told by the same call as their start, with ID 0,
 * and LastingNoticeEvent routes a stop or an undo to that end as well. The camera and map artist
 * events send one notice when they fire and nothing afterwards.
 */
#include "presentation/cutscenes/script_notice_events.h"

#include "app/process/cut_scene_events.h"
#include "engine/reflect/type.h"

namespace kavrix {

void LastingNoticeEvent::UndoEvent() {
    // Without this check, a stop or undo of an event that is not interrupted would send an end
    // notice too.
    if (interrupted()) EndEvent();
}

void USChangeMusicEvent::FireEvent() { CutSceneEvents::OnSetMusicByID(musicID, volume); }

void USChangeMusicEvent::EndEvent() { CutSceneEvents::OnSetMusicByID(0, 1); }

void USChangeMusicEvent::Describe(Type<USChangeMusicEvent>& type) {
    type.Extends<SequenceEvent>()
        .Field("musicID", &USChangeMusicEvent::musicID, Stored)
        .Field("volume", &USChangeMusicEvent::volume, Stored);
}

void USChangeSubtitleEvent::FireEvent() {
    CutSceneEvents::OnSetSubtitleByID(textID, fullScreen);
    // ProcessEvent sends no alpha for a subtitle without fades, so full alpha is set once here;
    // otherwise the value from an earlier fade could remain.
    if (!fades()) CutSceneEvents::OnSetSubtitleFadeText(1);
}

void USChangeSubtitleEvent::ProcessEvent(float time) {
    if (!fades()) return;
    const float in = fadeIn.length() > 0 ? fadeIn.Evaluate(time) : 1;
    // The fade-out curve is read by the time left: with a duration of 5, time 4.5 reads it at 0.5.
    // A curve without keys, or a negative duration, counts as 1, so the smaller value below comes
    // from the other curve.
    const float out = fadeOut.length() > 0 && duration >= 0 ? fadeOut.Evaluate(duration - time) : 1;
    CutSceneEvents::OnSetSubtitleFadeText(std::min(in, out));
}

void USChangeSubtitleEvent::EndEvent() { CutSceneEvents::OnSetSubtitleByID(0, fullScreen); }

void USChangeSubtitleEvent::Describe(Type<USChangeSubtitleEvent>& type) {
    using T = USChangeSubtitleEvent;
    type.Extends<SequenceEvent>()
        .Field("textID", &T::textID, Stored)
        .Field("fullScreen", &T::fullScreen, Stored)
        .Field("fadeIn", &T::fadeIn, Stored)
        .Field("fadeOut", &T::fadeOut, Stored);
}

void USSetMainCameraEvent::FireEvent() {
    CutSceneEvents::OnSetMainCamera(position, rotation, nearPlane, farPlane, fieldOfView);
}

void USSetMainCameraEvent::Describe(Type<USSetMainCameraEvent>& type) {
    using T = USSetMainCameraEvent;
    type.Extends<SequenceEvent>()
        .Field("position", &T::position, Stored)
        .Field("rotation", &T::rotation, Stored)
        .Field("nearPlane", &T::nearPlane, Stored)
        .Field("farPlane", &T::farPlane, Stored)
        .Field("fieldOfView", &T::fieldOfView, Stored);
}

void USShowMapArtistText::FireEvent() { CutSceneEvents::OnShowMapArtistText(); }

void USShowMapArtistText::Describe(Type<USShowMapArtistText>& type) { type.Extends<SequenceEvent>(); }

}  // namespace kavrix
