// The sequence events that steer a story: which sequence goes on, which main character shows, how fine the ground is.
#pragma once

#include "engine/sequencer/sequence_event.h"
#include "engine/sequencer/sequencer.h"

namespace kavrix {

// Shows another sequence standing at a time.
class USSetSeqStartFrame_TA : public SequenceEvent {
public:
    Handle<Sequencer> seqTarget;
    float fStartFrame = 0;  // seconds

    static void Describe(Type<USSetSeqStartFrame_TA>& type);

private:
    void FireEvent() override;
};

// Starts the male (0) or the female (1) variant of a sequence, following the one that played before.
class USSwitchCreateChar_TA : public SequenceEvent {
public:
    Handle<Sequencer> seqTarget0, seqTarget1;
    bool restartSequencer = false;
    bool bIgnoreCheck = false;
    Handle<GameObject> goSaveCurrSeqObj;

    static void Describe(Type<USSwitchCreateChar_TA>& type);

private:
    void FireEvent() override;
};

// Shows one main character alone: the player's own, when `bNeedMainCharacter`.
class USSwitchCharacter_TA : public SequenceEvent {
public:
    Handle<GameObject> goSeqVarFromTA;
    Handle<TimelineContainer> utcl_1101, utcm_1101, utcx_6101;  // of the man's, the woman's and the barbarian's body
    bool bNeedMainCharacter = false;

    static void Describe(Type<USSwitchCharacter_TA>& type);

private:
    void FireEvent() override;
};

// Sets the terrain's detail until the registry restores it at the sequence's end.
class USSetPixelError_TA : public SequenceEvent {
public:
    Handle<GameObject> goSeqVarFromTA;
    float fPixelError = 0;

    static void Describe(Type<USSetPixelError_TA>& type);

private:
    void FireEvent() override;
};

}  // namespace kavrix
