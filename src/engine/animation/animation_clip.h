// Keyed values for the objects of a tree, and the moments at which their components are called. A shared asset, made
// by the glTF importer or stored as a data asset; `Animation` and `Animator` play it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/reflect/asset.h"

namespace kavrix {

class GameObject;

// What follows the end of a clip. Default leaves that to the clip, then to its player, and is otherwise Once.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// The place in a clip of that length that `time` has reached.
float WrapTime(double time, float length, WrapMode mode);

enum class KeyInterpolation { Linear, Step, Cubic };

// One member of one component over time: a flag, a number, a vector, a colour or a rotation.
struct AnimationTrack {
    std::string path;       // below the player's object; empty for that object
    std::string component;  // a class name; empty for the transform
    std::string property;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<float> times;
    // One to four numbers for each time. A cubic key has three such groups: slope in, value, slope out.
    std::vector<float> values;

    // Throws unless the times rise and the values fit them; only such a track may be evaluated.
    void Check() const;
    Vector4 Evaluate(float time, bool isRotation) const;

    static void Describe(Type<AnimationTrack>& type);
};

// Calls the method of that name on the components of the player's object, with the text if it takes one.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;

    static void Describe(Type<AnimationEvent>& type);
};

class AnimationClip : public DataAsset {
public:
    const std::vector<AnimationTrack>& tracks() const { return _tracks; }
    // Throws for a malformed track.
    void AddTrack(AnimationTrack track);
    const std::vector<AnimationEvent>& events() const { return _events; }
    void AddEvent(AnimationEvent event);

    // Up to the last key or event.
    float length() const { return _length; }
    WrapMode wrapMode = WrapMode::Default;

    // Poses the tree at once, without a player and without events.
    void SampleAnimation(GameObject& root, float time) const;

    void OnLoaded() override;
    static void Describe(Type<AnimationClip>& type);

private:
    void OnUnload() override;

    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
    float _length = 0;
};

}  // namespace kavrix
