/*
 * Plays the sequences below goScriptObj on request. The starting point is goPrevSeq in that
 * object's uSeqVarFromTA: its parent is the group last shown. PlayUSeqByGroupName plays the
 * passage from that group to another, and SwitchUSeq changes between the group's "l_" and "m_"
 * variants. Both end in Restart, and both do nothing while no previous sequence is known.
 */
#include "presentation/cutscenes/play_useq.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/controls/button.h"
#include "engine/reflect/type.h"
#include "engine/sequencer/sequencer.h"
#include "presentation/cutscenes/cast.h"

namespace kavrix {
namespace {

// Of several matches the last child wins; without a match the answer is empty.
Handle<Transform> LastVariant(const Transform& group, std::string_view mark) {
    Handle<Transform> last;
    for (const Handle<Transform>& child : group.children()) {
        if (Contains(child->name(), "Seq_") && Contains(child->name(), mark)) last = child;
    }
    return last;
}

}  // namespace

// The object is activated before Play, so that a sequence left inactive can run.
void PlayuSeq_TA::StartUSeq(Sequencer& sequencer) {
    sequencer.gameObject().SetActive(true);
    sequencer.Play();
}

Handle<Transform> PlayuSeq_TA::LastGroup() const {
    const auto variables = uSeqVarFromTA::Of(goScriptObj);
    return variables && variables->goPrevSeq ? variables->goPrevSeq->transform().parent() : nullptr;
}

// Needs a sequence that exists and carries a Sequencer. Stopping comes first, so one that is
// already running is played anew.
void PlayuSeq_TA::Restart(Handle<Transform> sequence) {
    const Handle<Sequencer> sequencer = sequence->GetComponent<Sequencer>();
    sequencer->Stop();
    StartUSeq(*sequencer);
}

void PlayuSeq_TA::PlayUSeqByGroupName(GameObject& group) {
    const Handle<Transform> last = LastGroup();
    if (!last) return;
    // From "AGroup" to a group named "B" the sequence is "Seq_AToB", looked up directly below
    // goScriptObj.
    const std::string name = Format("Seq_{0}To{1}", WithoutSuffix(last->name(), "Group"), group.name());
    EngineLog::Info("Quarnlog_要播放的動畫名稱: " + name);
    Restart(goScriptObj->transform().Find(name));
    // The buttons stay locked during the passage; ResetButton is called after fTime, which should
    // therefore cover its length.
    SetButtonsUsable(false);
    Invoke([this] { ResetButton(); }, fTime);
}

void PlayuSeq_TA::SwitchUSeq() {
    const Handle<Transform> group = LastGroup();
    if (!group) return;
    // A reference, so that the assignment below updates the shared record and the next switch goes
    // the other way.
    Handle<GameObject>& previous = uSeqVarFromTA::Of(goScriptObj)->goPrevSeq;
    Handle<Transform> from = LastVariant(*group, "l_"), to = LastVariant(*group, "m_");
    // The direction depends on the old name, so this must be read before `previous` is
    // overwritten.
    if (!Contains(previous->name(), "l_")) std::swap(from, to);
    previous = to->gameObject();
    from->GetComponent<Sequencer>()->Stop();
    Restart(to);
}

void PlayuSeq_TA::SetButtonsUsable(bool usable) {
    for (const Handle<Button>& button : btnButton) {
        if (button) button->SetInteractable(usable);
    }
}

void PlayuSeq_TA::Describe(Type<PlayuSeq_TA>& type) {
    using T = PlayuSeq_TA;
    type.Extends<Behaviour>()
        .Field("goScriptObj", &T::goScriptObj, Stored)
        .Field("btnButton", &T::btnButton, Stored)
        .Field("fTime", &T::fTime, Stored)
        .Method("StartUSeq", &T::StartUSeq)
        .Method("HideUIObject", &T::HideUIObject)
        .Method("PlayUSeqByGroupName", &T::PlayUSeqByGroupName)
        .Method("ResetButton", &T::ResetButton)
        .Method("SwitchUSeq", &T::SwitchUSeq);
}

}  // namespace kavrix
