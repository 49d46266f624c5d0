// Small components of the technical artists' test scenes: adding a scene, turning and moving an object, driving a
// sequence, placing models in rows, reporting toggles, running a shader value over time and overriding an animator's
// clip. They take their objects and values from the scene; nothing in the game uses them.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace kavrix {

class Animator;
class AnimationClip;
class AnimatorOverrideController;
class Prefab;
class RuntimeAnimatorController;
class Sequencer;
class SkinnedMeshRenderer;
class TimelineContainer;

class TA_AddSceneTest01 final : public Behaviour {
public:
    static void Describe(Type<TA_AddSceneTest01>& type);

    int GUIFontSize = 20;
    std::string addedScene;  // the scene that the button adds

private:
    void OnGUI() override;
};

class TATransformTest final : public Behaviour {
public:
    static void Describe(Type<TATransformTest>& type);

    float fXAngle = 90, fYAngle = 60, fZAngle = 180;
    float fXMove = 0.1f, fYMove = -0.1f, fZMove = 0.1f;

private:
    void OnGUI() override;
};

class TAuSeqScriptTest01 final : public Behaviour {
public:
    void StartSequence();
    static void Describe(Type<TAuSeqScriptTest01>& type);

    Handle<Sequencer> sequence;
    int GUIFontSize = 20;

private:
    void OnGUI() override;
};

class TAuSequencerScriptTest01 final : public Behaviour {
public:
    void AddExistScene();
    void SetAffectedObject(Transform& newAffectedObject);
    void StartOrSequence();
    void PauseSequence();
    void StopSequence();
    void SkipSequence();
    void SetPlaybackTime(float newPlaybackTime);
    static void Describe(Type<TAuSequencerScriptTest01>& type);

    Handle<Sequencer> sequence;
    Handle<TimelineContainer> affectedObjectContainer;
    Handle<GameObject> goGetChangeObject;
    int GUIFontSize = 20;
    std::string addedScene;

private:
    void OnGUI() override;
};

class TestShader final : public Behaviour {
public:
    // The rider on its mount, and a thousand effects in rows; nothing calls them.
    void Start1();
    void Start2();
    static void Describe(Type<TestShader>& type);

private:
    void Start() override;
};

class TestShader610 final : public Behaviour {
public:
    // Where `count` models go: rows from start x on, each 10 further, a new row 20 further in z once x has passed the
    // last x.
    static std::vector<Vector3> Places(int count, const Vector4& limit);
    static void Describe(Type<TestShader610>& type);

    std::vector<std::shared_ptr<Prefab>> _Model;
    int _iCount = 0;
    Vector4 _v4Limit;  // start x, last x, start z; the fourth is not read

private:
    void Start() override;
};

class ToggleGroup_TA final : public Behaviour {
public:
    void OnAnyToggleValueChanged();
    static void Describe(Type<ToggleGroup_TA>& type);
};

class LerpValue_TA final : public Behaviour {
public:
    static void Describe(Type<LerpValue_TA>& type);

    float startTime = 0, duration = 5, time = 0, fTimeDuration = 0;
    bool bLerping = false;
    float fCurrentValue = 0, fStartValue = 0, fEndValue = 3;
    Handle<GameObject> goMesh;
    Handle<SkinnedMeshRenderer> skmMesh;

private:
    void Begin();
    void Update() override;
    void OnGUI() override;
};

class AnimatorControllerTest final : public Behaviour {
public:
    // Follows the bases of override controllers down to the controller that is none.
    static std::shared_ptr<RuntimeAnimatorController> GetEffectiveController(const Animator& animator);
    static void Describe(Type<AnimatorControllerTest>& type);

    Handle<GameObject> _model;
    std::shared_ptr<RuntimeAnimatorController> _control;
    std::shared_ptr<AnimatorOverrideController> _OverControl;
    std::shared_ptr<AnimationClip> _clip;

private:
    void Start() override;
};

}  // namespace kavrix
