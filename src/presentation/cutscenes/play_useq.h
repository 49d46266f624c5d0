// For test scenes: lets buttons start sequences, pass from one group of them to the next, and swap the male ("l_") and
// female ("m_") variants.
#pragma once

#include "engine/scene/behaviour.h"

namespace kavrix {

class Button;
class Sequencer;

class PlayuSeq_TA : public Behaviour {
public:
    void StartUSeq(Sequencer& sequencer);
    void HideUIObject(GameObject& object) { object.SetActive(false); }
    // Plays "Seq_<last group>To<group>", with the buttons disabled for `fTime` seconds.
    void PlayUSeqByGroupName(GameObject& group);
    void ResetButton() { SetButtonsUsable(true); }
    void SwitchUSeq();

    Handle<GameObject> goScriptObj;  // has the uSeqVarFromTA, and the sequences as children
    std::vector<Handle<Button>> btnButton;
    float fTime = 4.5f;

    static void Describe(Type<PlayuSeq_TA>& type);

private:
    // The parent of the sequence that played last.
    Handle<Transform> LastGroup() const;
    void Restart(Handle<Transform> sequence);
    void SetButtonsUsable(bool usable);
};

}  // namespace kavrix
