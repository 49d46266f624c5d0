// The two events by which a sequence animates the affected object of their container.
#pragma once

#include "engine/sequencer/sequence_event.h"

namespace kavrix {

// Moves it through local poses, easing out of the first and into the last.
class PoseTimeline : public SequenceEvent {
public:
    struct Key {
        static void Describe(Type<Key>& type);

        float time = 0;  // from the fire time
        Vector3 position;
        Vector3 eulerAngles;
    };

    void OnLoaded() override;
    static void Describe(Type<PoseTimeline>& type);

private:
    void ProcessEvent(float time) override;

    std::vector<Key> _keys;
};

// Fades its clip player over to a clip.
class PlayClipEvent : public SequenceEvent {
public:
    static void Describe(Type<PlayClipEvent>& type);

private:
    void FireEvent() override;

    std::string _clip;
    float _fadeLength = 0.2f;
};

}  // namespace kavrix
