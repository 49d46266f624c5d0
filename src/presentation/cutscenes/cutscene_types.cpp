/*
 * Enters the cut-scene types in the registry under their text names, in two chains: roots and
 * components first, then sequence events. Last, it extends ResMgr with what SequenceRegistry
 * describes.
 */
#include "presentation/cutscenes/cutscene_types.h"

#include "content/resources/res_mgr.h"
#include "engine/reflect/type.h"
#include "presentation/cutscenes/audio_events.h"
#include "presentation/cutscenes/get_us_root_info.h"
#include "presentation/cutscenes/material_events.h"
#include "presentation/cutscenes/play_useq.h"
#include "presentation/cutscenes/script_notice_events.h"
#include "presentation/cutscenes/sequence_registry.h"
#include "presentation/cutscenes/stage_events.h"
#include "presentation/cutscenes/story_events.h"

namespace kavrix {

void RegisterCutSceneTypes(TypeRegistry& types) {
    // ChildObject is neither a component nor an event, but it is registered too, since
    // GetUSRootInfo_TA stores a list of them.
    types.Add<SequenceData>("SequenceData")
        .Add<US_Root>("US_Root")
        .Add<US_Child>("US_Child")
        .Add<uSeqVarInPJWndFromTA>("uSeqVarInPJWndFromTA")
        .Add<uSeqVarFromTA>("uSeqVarFromTA")
        .Add<uSeqWeapon_TA>("uSeqWeapon_TA")
        .Add<uSeqCamera_TA>("uSeqCamera_TA")
        .Add<uSeqObjects_TA>("uSeqObjects_TA")
        .Add<ChildObject>("ChildObject")
        .Add<GetUSRootInfo_TA>("GetUSRootInfo_TA")
        .Add<PlayuSeq_TA>("PlayuSeq_TA");
    // MaterialEvent and USPlayAudioEvent_TA are entered ahead of the types that extend them; keep
    // a new base before its derived types. The four material names after MaterialEvent are aliases
    // of two templates, each made for Color and for float, so every instantiation gets a name of
    // its own here. A new event type needs its line in this chain as well as its own Describe.
    types.Add<USHideObjects_TA>("USHideObjects_TA")
        .Add<USShowObjects_TA>("USShowObjects_TA")
        .Add<USSwitchCamera_TA>("USSwitchCamera_TA")
        .Add<USAttachToParentEvent_TA>("USAttachToParentEvent_TA")
        .Add<MaterialEvent>("MaterialEvent")
        .Add<USSetMatColorValue_TA>("USSetMatColorValue_TA")
        .Add<USSetMatFloatValue_TA>("USSetMatFloatValue_TA")
        .Add<USChangeMatColorValueByLerp_TA>("USChangeMatColorValueByLerp_TA")
        .Add<USChangeMatFloatValueByLerp_TA>("USChangeMatFloatValueByLerp_TA")
        .Add<USPlayAudioEvent_TA>("USPlayAudioEvent_TA")
        .Add<USPlayAudioEventByTools_TA>("USPlayAudioEventByTools_TA")
        .Add<USSetSeqStartFrame_TA>("USSetSeqStartFrame_TA")
        .Add<USSwitchCreateChar_TA>("USSwitchCreateChar_TA")
        .Add<USSwitchCharacter_TA>("USSwitchCharacter_TA")
        .Add<USSetPixelError_TA>("USSetPixelError_TA")
        .Add<USChangeMusicEvent>("USChangeMusicEvent")
        .Add<USChangeSubtitleEvent>("USChangeSubtitleEvent")
        .Add<USSetMainCameraEvent>("USSetMainCameraEvent")
        .Add<USShowMapArtistText>("USShowMapArtistText");
    // Extend, not Add: ResMgr is not introduced here, it only receives further members.
    types.Extend<ResMgr>(SequenceRegistry::DescribeOn);
}

}  // namespace kavrix
