/*
 * Sets up a story's registry entries and its main characters. When a US_Root wakes it becomes the
 * current root, empties the registry and adds its named sequences; a US_Child that wakes
 * afterwards completes the entry of its own name. The root must therefore wake first, as a child
 * cannot add a name. The characters are made separately, on request, under the root's
 * "CommonObject", where their number also shows whether the story is ready.
 */
#include "presentation/cutscenes/us_root.h"

#include "app/process/cut_scene_events.h"
#include "core/vq_debug.h"
#include "engine/reflect/type.h"
#include "presentation/cutscenes/sequence_registry.h"

namespace kavrix {
namespace {

struct LastRoot {
    Handle<US_Root> s_instance;
};

Handle<Transform> CommonObjectOf(const GameObject& root) { return root.transform().Find("CommonObject"); }

}  // namespace

void SequenceData::Describe(Type<SequenceData>& type) {
    type.Field("SequenceName", &SequenceData::SequenceName, Stored)
        .Field("GameObj", &SequenceData::GameObj, Stored)
        .Field("Sequencer", &SequenceData::Sequencer, Stored)
        .Field("bIgnoreFinishEvent", &SequenceData::bIgnoreFinishEvent, Stored);
}

Handle<US_Root> US_Root::Instance() { return PerRun<LastRoot>().s_instance; }

Handle<Transform> US_Root::CommonObject() { return Instance() ? CommonObjectOf(Instance()->gameObject()) : nullptr; }

void US_Root::Awake() {
    PerRun<LastRoot>().s_instance = this;
    SequenceRegistry& registry = SequenceRegistry::Instance();
    // Entries of an earlier root go first, so that names from two stories do not mix.
    registry.ClearUSDatas();
    for (int i = 0; i < std::ssize(Sequences); ++i) {
        const SequenceData& entry = Sequences[i];
        // Unnamed entries are skipped but keep their place in the count: for "A", "" and "C" the
        // indexes are 1 and 3.
        if (entry.SequenceName.empty()) continue;
        const auto warn = [&](const char* what) {
            VQDebug::LogWarningFormat("US_Root: Sequences[{0}] {1}: {2}", i, entry.SequenceName, what);
        };
        if (entry.GameObj) warn("GameObj Should Be Null in New US_ROOT");
        if (entry.Sequencer) warn("Sequencer Should Be Null in New US_ROOT");
        // An entry that drew a warning is still added, handles included.
        registry.AddUSData(i + 1, entry);
    }
}

void US_Root::Describe(Type<US_Root>& type) {
    type.Extends<Behaviour>()
        .Field("PreviewSubtitle", &US_Root::PreviewSubtitle, Stored)
        .Field("_bShowCommonObject", &US_Root::_bShowCommonObject, Stored)
        .Field("Sequences", &US_Root::Sequences, Stored)
        .Property("bShowCommonObject", &US_Root::bShowCommonObject, &US_Root::SetShowCommonObject);
}

void US_Child::Awake() {
    // An incomplete child changes nothing, so the root's entry stays without a player and cannot
    // be played.
    if (Sequences.SequenceName.empty() || !Sequences.GameObj || !Sequences.Sequencer) return;
    SequenceRegistry::Instance().SetUSData(Sequences);
}

void US_Child::Describe(Type<US_Child>& type) {
    type.Extends<Behaviour>().Field("Sequences", &US_Child::Sequences, Stored);
}

void US_Root_3Main::CreateMainChar(GameObject& root) {
    const auto templates = root.GetComponent<uSeqVarInPJWndFromTA>();
    const auto commonObject = CommonObjectOf(root);
    // Existing children mean that the characters were already made; a second set would raise the
    // count above the three that IsUSRootReady expects.
    if (!templates || !commonObject || commonObject->childCount() > 0) return;
    const Casting casting = Casting::For(CutSceneEvents::GetPlayerCareerAndGender());
    for (const BaseModel model : {casting.man, casting.woman, BARBARIAN}) {
        // A model without a template is passed over, which leaves the count below three.
        if (const auto prefab = (*templates)[model]) CreateMainCharacter(*commonObject, *prefab, root);
    }
}

void US_Root_3Main::CreateMainCharacter(Transform& commonObject, const Prefab& model, GameObject& root) {
    GameObject& character = Instantiate(model.root(), &commonObject, true);
    // Named after its template before Record receives it.
    character.SetName(model.root().name());
    if (const auto variables = uSeqVarFromTA::Of(root)) variables->Record(character);
}

int US_Root_3Main::GetMainCharCount(const GameObject& root) {
    const auto commonObject = CommonObjectOf(root);
    return commonObject ? commonObject->childCount() : 0;
}

}  // namespace kavrix
