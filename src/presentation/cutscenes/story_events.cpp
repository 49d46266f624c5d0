/*
 * Steers a running story from its sequence events: they hold another sequence at a given time,
 * start the variant that follows the previous one, show one main character, or change the
 * terrain's detail. Except for the first, they share a uSeqVarFromTA, found through an object
 * handle, which carries the previous sequence, the shown character and the old pixel error from
 * one event to later code. SequenceRegistry reads that pixel error from the root's variables when
 * a sequence ends.
 */
#include "presentation/cutscenes/story_events.h"

#include "app/process/cut_scene_events.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/terrain.h"
#include "presentation/cutscenes/sequence_registry.h"

namespace kavrix {
namespace {

void WarnOfMissingSequence(const SequenceEvent& event) { EngineLog::Warning(event.ToString() + " has no sequence"); }

std::vector<Handle<Terrain>> TerrainsToRefine() {
    // With a Lua process the terrains come from the main scene's roots; without one, a single
    // object named "Terrain" is looked up. When nothing is found the list is empty, and the
    // caller's loop does nothing.
    if (BaseProcLua::Instance()) {
        const auto terrains = SequenceRegistry::MainSceneTerrains();
        if (!terrains) EngineLog::Warning("USSetPixelError_TA:FireEvent: An invalid scene!");
        return terrains.value_or(std::vector<Handle<Terrain>>());
    }
    EngineLog::Info("Quarnlog_There is no Lua process; the terrain is looked up by name");
    const Handle<GameObject> object = GameObject::Find("Terrain");
    if (object && object->GetComponent<Terrain>()) return {object->GetComponent<Terrain>()};
    EngineLog::Info("Quarnlog_找不到Terrain");
    return {};
}

}  // namespace

void USSetSeqStartFrame_TA::FireEvent() {
    if (!seqTarget) return WarnOfMissingSequence(*this);
    seqTarget->gameObject().SetActive(true);
    seqTarget->SetRunningTime(fStartFrame);
    // The pause comes last and holds the sequence at the time just set.
    seqTarget->Pause();
}

void USSetSeqStartFrame_TA::Describe(Type<USSetSeqStartFrame_TA>& type) {
    type.Extends<SequenceEvent>()
        .Field("seqTarget", &USSetSeqStartFrame_TA::seqTarget, Stored)
        .Field("fStartFrame", &USSetSeqStartFrame_TA::fStartFrame, Stored);
}

void USSwitchCreateChar_TA::FireEvent() {
    const auto variables = uSeqVarFromTA::Of(goSaveCurrSeqObj);
    const Handle<GameObject> previous = variables ? variables->goPrevSeq : nullptr;
    // The previous object's name decides: "l_intro" leads to seqTarget0 and "m_intro" to
    // seqTarget1. Without a previous sequence, or with bIgnoreCheck, it is seqTarget0.
    const Handle<Sequencer> target =
        bIgnoreCheck || !previous || Contains(previous->name(), "l_") ? seqTarget0 : seqTarget1;
    // seqTarget0 is required even when seqTarget1 was chosen.
    if (!seqTarget0 || !target) return WarnOfMissingSequence(*this);
    if (bIgnoreCheck) target->gameObject().SetActive(true);
    // A sequence that has run out, say at 12 of 12 seconds, is stopped before it is played again;
    // one that is partway goes on from there unless restartSequencer is set.
    if (target->runningTime() >= target->duration()) target->Stop();
    if (restartSequencer) target->SetRunningTime(0);
    target->Play();
    // Remembered so that the next event of this kind stays with the same variant.
    if (variables) variables->goPrevSeq = target->gameObject();
}

void USSwitchCreateChar_TA::Describe(Type<USSwitchCreateChar_TA>& type) {
    using T = USSwitchCreateChar_TA;
    type.Extends<SequenceEvent>()
        .Field("seqTarget0", &T::seqTarget0, Stored)
        .Field("seqTarget1", &T::seqTarget1, Stored)
        .Field("restartSequencer", &T::restartSequencer, Stored)
        .Field("bIgnoreCheck", &T::bIgnoreCheck, Stored)
        .Field("goSaveCurrSeqObj", &T::goSaveCurrSeqObj, Stored);
}

void USSwitchCharacter_TA::FireEvent() {
    const auto variables = uSeqVarFromTA::Of(goSeqVarFromTA);
    if (!variables) return;
    // The main characters are children of this object and cannot be seen while it is inactive.
    // RevertProperties later sets it back to the root's own setting.
    if (const auto commonObject = US_Root::CommonObject()) commonObject->gameObject().SetActive(true);
    if (BaseProcLua::Instance() && bNeedMainCharacter) {
        const BaseModel player = Casting::For(CutSceneEvents::GetPlayerCareerAndGender()).player;
        variables->goShowObject = (*variables)[player];
        // The barbarian is tested first, so the range check never has to place him; of the others,
        // models from WARRIOR_WOMAN upwards take the woman's timeline and lower ones the man's.
        const auto body = player == BARBARIAN ? utcx_6101 : player >= WARRIOR_WOMAN ? utcm_1101 : utcl_1101;
        if (body && variables->goShowObject) body->affectedObject = variables->goShowObject;
    }
    // Hiding comes before showing, or the chosen character could be hidden along with the rest.
    // When the player's own is not needed, goShowObject is used as it was left.
    variables->HideCharacters();
    if (variables->goShowObject) variables->goShowObject->SetActive(true);
}

void USSwitchCharacter_TA::Describe(Type<USSwitchCharacter_TA>& type) {
    using T = USSwitchCharacter_TA;
    type.Extends<SequenceEvent>()
        .Field("goSeqVarFromTA", &T::goSeqVarFromTA, Stored)
        .Field("utcl_1101", &T::utcl_1101, Stored)
        .Field("utcm_1101", &T::utcm_1101, Stored)
        .Field("utcx_6101", &T::utcx_6101, Stored)
        .Field("bNeedMainCharacter", &T::bNeedMainCharacter, Stored);
}

void USSetPixelError_TA::FireEvent() {
    const auto variables = uSeqVarFromTA::Of(goSeqVarFromTA);
    // Without the variables there is nowhere to keep the old value, so the terrain is left as it
    // is.
    if (!variables) return;
    for (const auto& terrain : TerrainsToRefine()) {
        variables->fPrevPixelError = std::exchange(terrain->heightmapPixelError, fPixelError);
    }
}

void USSetPixelError_TA::Describe(Type<USSetPixelError_TA>& type) {
    type.Extends<SequenceEvent>()
        .Field("goSeqVarFromTA", &USSetPixelError_TA::goSeqVarFromTA, Stored)
        .Field("fPixelError", &USSetPixelError_TA::fPixelError, Stored);
}

}  // namespace kavrix
