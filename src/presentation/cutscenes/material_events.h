// The sequence events that set or blend a value of a mesh's material. The material is the shared one: whatever else
// uses it changes too, and the value stays after the cut-scene.
#pragma once

#include "engine/sequencer/sequence_event.h"

namespace kavrix {

class Renderer;

class MaterialEvent : public SequenceEvent {
public:
    static void Describe(Type<MaterialEvent>& type);
    std::string sPropertyName;
    Handle<GameObject> goMesh;

protected:
    // Shows the mesh and finds its renderer; false without a mesh.
    bool Prepare();
    void Write(float value) const;
    void Write(const Color& value) const;

private:
    Handle<Renderer> rrMesh;
};

template <class T>
class SetMaterialValue : public MaterialEvent {
public:
    static void Describe(Type<SetMaterialValue>& type);
    T value{};

private:
    void FireEvent() override;
};

// Over the event's duration, in game time.
template <class T>
class BlendMaterialValue : public MaterialEvent {
public:
    static void Describe(Type<BlendMaterialValue>& type);
    T from{}, to{};

private:
    void FireEvent() override;
    void ProcessEvent(float time) override;

    float startTime = 0;
    bool bLerping = false;
};

using USSetMatColorValue_TA = SetMaterialValue<Color>;
using USSetMatFloatValue_TA = SetMaterialValue<float>;
using USChangeMatColorValueByLerp_TA = BlendMaterialValue<Color>;
using USChangeMatFloatValueByLerp_TA = BlendMaterialValue<float>;

}  // namespace kavrix
