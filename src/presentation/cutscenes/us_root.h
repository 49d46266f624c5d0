// A story is one scene with a US_Root, which lists its sequences and holds the main characters under "CommonObject",
// and further scenes with one sequence each, announced by a US_Child.
#pragma once

#include "engine/sequencer/sequencer.h"
#include "presentation/cutscenes/cast.h"

namespace kavrix {

struct SequenceData {
    static void Describe(Type<SequenceData>& type);

    std::string SequenceName;
    Handle<GameObject> GameObj;  // shown while the sequence plays
    Handle<kavrix::Sequencer> Sequencer;
    bool bIgnoreFinishEvent = false;
};

class US_Root : public Behaviour {
public:
    // The root that woke last, while it exists.
    static Handle<US_Root> Instance();
    // That root's "CommonObject".
    static Handle<Transform> CommonObject();

    bool bShowCommonObject() const { return _bShowCommonObject; }
    void SetShowCommonObject(bool show) { _bShowCommonObject = show; }

    Handle<GameObject> PreviewSubtitle;  // for authoring only
    std::vector<SequenceData> Sequences;

    static void Describe(Type<US_Root>& type);

private:
    void Awake() override;

    bool _bShowCommonObject = false;
};

class US_Child : public Behaviour {
public:
    SequenceData Sequences;

    static void Describe(Type<US_Child>& type);

private:
    void Awake() override;
};

class US_Root_3Main {
public:
    // Makes the man, the woman and the barbarian that fit the player, unless "CommonObject" has children already.
    static void CreateMainChar(GameObject& root);
    static int GetMainCharCount(const GameObject& root);

private:
    static void CreateMainCharacter(Transform& commonObject, const Prefab& model, GameObject& root);
};

}  // namespace kavrix
