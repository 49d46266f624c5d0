/*
 * Keeps the sequences by name, plays one at a time and tells the scripts when it finishes or is
 * stopped. US_Root fills the registry with names and indexes, and each US_Child later supplies the
 * object and player for its name. Adding an entry hooks listeners to its player, and these lead
 * back here when the player ends. Both ends hide the object, revert the scene's properties and
 * only then notify the script, which may at once play another sequence or change the registry. For
 * that reason lookups return copies, and the current name is cleared before a script can hear of
 * an end.
 */
#include "presentation/cutscenes/sequence_registry.h"

#include "app/process/cut_scene_events.h"
#include "content/resources/res_mgr_binding.h"
#include "content/resources/scene_mgr_new_ver.h"
#include "core/vq_debug.h"
#include "engine/reflect/type.h"
#include "engine/render/terrain.h"

namespace kavrix {
namespace {

// A script may answer each stop by starting another sequence.
constexpr int kMostStopsInARow = 8;

void Report(std::string_view opening, std::string_view name, std::string_view closing) {
    VQDebug::LogWarningFormat("{0}{1}{2}", opening, name, closing);
}

void Hide(Handle<GameObject> object) {
    if (object) object->SetActive(false);
}

}  // namespace

SequenceRegistry& SequenceRegistry::Instance() { return PerRun<SequenceRegistry>(); }

void SequenceRegistry::ClearUSDatas() {
    // The players may outlive their entries, so the listeners come off first. The current name is
    // left alone; StopCurrent skips a name that it no longer finds.
    for (const auto& [name, data] : _USDatas) Unhook(data.Sequencer);
    _USDatas.clear();
}

void SequenceRegistry::AddUSData(int index, const SequenceData& sequence) {
    Hook(sequence.Sequencer);
    // Replaces an entry of the same name. The braces fill the SequenceData base first and then
    // Index, so their order matters.
    _USDatas[sequence.SequenceName] = {sequence, index};
}

void SequenceRegistry::SetUSData(const SequenceData& sequence) {
    // The index comes from the existing entry, so a child scene needs to know only its sequence's
    // name. An unknown name is not added, which means that the root must have registered it
    // before.
    if (const auto known = Find(sequence.SequenceName)) return AddUSData(known->Index, sequence);
    VQDebug::LogWarningFormat("ResMgr:SetUSData {0} Name Not Exist", sequence.SequenceName);
}

void SequenceRegistry::RemoveUSData(const std::string& sSequenceName) {
    const auto known = Find(sSequenceName);
    if (!known) return VQDebug::LogWarningFormat("ResMgr:RemoveUSData {0} Name Not Exist", sSequenceName);
    Unhook(known->Sequencer);
    // Overwrites the entry with one that has only the name and index. Its handles are then null,
    // so PlayUSDataByName returns -1 for it until SetUSData fills it again.
    AddUSData(known->Index, {sSequenceName});
}

std::optional<SequenceRegistry::SequencerData> SequenceRegistry::Find(const std::string& name) const {
    const auto found = _USDatas.find(name);
    return found == _USDatas.end() ? std::nullopt : std::optional(found->second);
}

std::optional<SequenceRegistry::SequencerData> SequenceRegistry::GetSequenceDataBySequence(
    const Sequencer& player) const {
    for (const auto& [name, data] : _USDatas) {
        if (data.Sequencer == &player) return data;
    }
    return std::nullopt;
}

std::string SequenceRegistry::GetUSequenceNameByIndex(int index) const {
    for (const auto& [name, data] : _USDatas) {
        // Indexes count from 1 and may have gaps, because US_Root skips unnamed entries. An index
        // without an entry gives an empty name.
        if (data.Index == index) return name;
    }
    return {};
}

int SequenceRegistry::GetUSequenceIndexByName(const std::string& uSequenceName) const {
    const auto data = Find(uSequenceName);
    return data ? data->Index : -1;
}

float SequenceRegistry::PlayUSDataByName(const std::string& sSequenceName) {
    const auto report = [&](const char* outcome) { Report("ResMgr:PlayUSDataByName (", sSequenceName, outcome); };
    // The comma operator logs first and then yields -1. An unknown name is turned down before
    // StopCurrent, so the sequence that is playing goes on.
    if (!Find(sSequenceName)) return report(") Not Found"), -1;
    StopCurrent();
    report(") Found");
    // Looked up again because StopCurrent may have run a script that removed or replaced the
    // entry. If the player or object is missing now, the earlier sequence has already been
    // stopped.
    const auto data = Find(sSequenceName);
    if (!data || !data->Sequencer || !data->GameObj) return report(") SequenceData Not Found"), -1;
    const float duration = data->Sequencer->duration();
    data->Sequencer->SetRunningTime(0);
    data->GameObj->SetActive(true);
    // Set before Play, so that code which runs during that call already finds the new name.
    _sCurSequence = sSequenceName;
    data->Sequencer->Play();
    return duration;
}

// The name is cleared before the stop, so that a script which plays from the stop notice does not stop it again.
void SequenceRegistry::StopCurrent() {
    // Stopping A may make the script play B from the stop notice. That inner call finds no current
    // name, starts B and sets the name, so this loop goes round again and stops B too. Without the
    // loop, B would go on beside the sequence that PlayUSDataByName is about to start.
    for (int stops = 0; !_sCurSequence.empty() && stops < kMostStopsInARow; ++stops) {
        const auto data = Find(std::exchange(_sCurSequence, {}));
        if (!data) continue;
        // SequenceStopped runs from this call, and the script may change the registry there; the
        // copy in data keeps the object at hand for hiding.
        if (data->Sequencer) data->Sequencer->Stop();
        Hide(data->GameObj);
    }
}

bool SequenceRegistry::StopUSDataByName(const std::string& sSequenceName) {
    const auto report = [&](const char* outcome) { Report("ResMgr:StopUSDataByName (", sSequenceName, outcome); };
    const auto data = Find(sSequenceName);
    if (!data) return report(") Not Found"), false;
    if (!data->Sequencer) return report(") SequenceData Not Found"), false;
    // A player that is not playing counts as stopped: the result is true, but no notice goes out
    // and the current name stays.
    if (!data->Sequencer->isPlaying()) return true;
    report(") Found");
    // Cleared before the stop, since the script may start another sequence from the notice;
    // clearing afterwards would erase the name of that new one.
    _sCurSequence.clear();
    data->Sequencer->Stop();
    return true;
}

void SequenceRegistry::Hook(Handle<Sequencer> player) {
    if (!player) return;
    // Makes repeated hooking harmless: a player that is added twice would otherwise report each
    // end twice.
    Unhook(player);
    player->started.AddListener([](Sequencer& self) { Report("ResMgr:SequenceStarted (", self.name(), ")"); });
    player->paused.AddListener([](Sequencer& self) { Report("ResMgr:SequencePaused (", self.name(), ")"); });
    // Captures nothing and asks for the registry when the notice comes; the entry is then found by
    // the player itself.
    player->finished.AddListener([](Sequencer& self) { Instance().SequenceFinished(self); });
    player->stopped.AddListener([](Sequencer& self) { Instance().SequenceStopped(self); });
}

void SequenceRegistry::Unhook(Handle<Sequencer> player) {
    if (!player) return;
    // Removes every listener of these four notices, including those that were added elsewhere.
    for (auto* notice : {&player->started, &player->paused, &player->finished, &player->stopped})
        notice->RemoveAllListeners();
}

// In both ends the properties go back before the script hears, or they would undo the sequence that it starts next.
void SequenceRegistry::SequenceFinished(Sequencer& player) {
    Report("ResMgr:SequenceFinished (", player.name(), ")");
    // Cleared first, so that a script which plays the next sequence from the finish notice does
    // not cause a stop of this one.
    _sCurSequence.clear();
    const auto data = GetSequenceDataBySequence(player);
    if (data) Hide(data->GameObj);
    RevertProperties();
    // The flag silences only the finish notice; the object is hidden and the properties go back
    // regardless. SequenceStopped does not look at the flag.
    if (data && !data->bIgnoreFinishEvent)
        CutSceneEvents::OnSequenceStopOrFinish(CutSceneEvents::kFinished, data->SequenceName);
}

void SequenceRegistry::SequenceStopped(Sequencer& player) {
    Report("ResMgr:SequenceStopped (", player.name(), ")");
    const auto data = GetSequenceDataBySequence(player);
    // A player without an entry is ignored here, with no revert, whereas SequenceFinished reverts
    // even then.
    if (!data) return;
    Hide(data->GameObj);
    RevertProperties();
    CutSceneEvents::OnSequenceStopOrFinish(CutSceneEvents::kStopped, data->SequenceName);
}

void SequenceRegistry::RevertProperties() {
    const auto root = US_Root::Instance();
    if (!root) return;
    const auto variables = uSeqVarFromTA::Of(root->gameObject());
    // Done before the check for variables, so the common object returns to the root's setting even
    // when the root has none. USSwitchCharacter_TA may have switched it on during the sequence.
    if (const auto common = US_Root::CommonObject()) common->gameObject().SetActive(root->bShowCommonObject());
    if (!variables) return;
    const auto terrains = MainSceneTerrains();
    if (!terrains) return EngineLog::Warning("ResMgr:RevertProperties: An invalid scene!");
    for (const auto& terrain : *terrains) terrain->heightmapPixelError = variables->fPrevPixelError;
}

std::optional<std::vector<Handle<Terrain>>> SequenceRegistry::MainSceneTerrains() {
    const auto switcher = SceneMgrNewVer::instance();
    const Handle<Scene> scene = switcher ? switcher->MainScene() : nullptr;
    if (!scene) return std::nullopt;
    std::vector<Handle<Terrain>> terrains;
    for (const auto& root : scene->GetRootGameObjects()) {
        // Looks at the root objects only; a terrain deeper in the hierarchy is not found.
        if (const auto terrain = root->GetComponent<Terrain>()) terrains.push_back(terrain);
    }
    return terrains;
}

bool SequenceRegistry::IsUSRootReady() {
    if (!US_Root::Instance()) return false;
    const int count = US_Root_3Main::GetMainCharCount(US_Root::Instance()->gameObject());
    // The three are the man, the woman and the barbarian from CreateMainChar. If one template was
    // missing, only two children exist and the root is not ready.
    if (count == 3) return true;
    VQDebug::LogErrorFormat(
        "ResMgr:IsUSRootReady GetMainCharCount {0} is Not 3 Return False, Please Check Scene Store CommonObject.",
        count);
    return false;
}

bool SequenceRegistry::Load3MainChar() {
    if (!US_Root::Instance()) return false;
    US_Root_3Main::CreateMainChar(US_Root::Instance()->gameObject());
    // True means that a root exists, not that three characters were made; IsUSRootReady checks the
    // count.
    return true;
}

void SequenceRegistry::ShowUSData() const {
    std::string text = "CurrentUSDataInfo\n";
    for (const auto& [name, data] : _USDatas) {
        const std::string object = data.GameObj ? data.GameObj->name() : "";
        // D2 pads the index to two digits, so 3 is printed as 03. Entries that still lack an
        // object or player print an empty name.
        text += Format("\tUSData Index: {0:D2}, SequenceName: {1}{2} GameObject: {3}{4} Sequencer: {5}\n", data.Index,
                       name, ResMgr::GetTabsByString(name), object, ResMgr::GetTabsByString(object),
                       data.Sequencer ? data.Sequencer->name() : "");
    }
    VQDebug::LogWarning(text);
}

void SequenceRegistry::DescribeOn(Type<ResMgr>& type) {
    using Name = const std::string&;
    type.Property("sCurSequence", To<&SequenceRegistry::sCurSequence>)
        .Method("ClearUSDatas", To<&SequenceRegistry::ClearUSDatas>)
        .Method(
            "AddUSData",
            [](ResMgr&, int index, Name name, Handle<GameObject> object, Handle<Sequencer> player, bool ignoreFinish) {
                // The braces fill SequenceData by position, so the arguments must follow the order
                // of its fields.
                Instance().AddUSData(index, {name, object, player, ignoreFinish});
            })
        .Method("SetUSData",
                [](ResMgr&, Name name, Handle<GameObject> object, Handle<Sequencer> player, bool ignoreFinish) {
                    Instance().SetUSData({name, object, player, ignoreFinish});
                })
        .Method("RemoveUSData", To<&SequenceRegistry::RemoveUSData>)
        .Method("GetUSequenceNameByIndex", To<&SequenceRegistry::GetUSequenceNameByIndex>)
        .Method("GetUSequenceIndexByName", To<&SequenceRegistry::GetUSequenceIndexByName>)
        .Method("PlayUSDataByName", To<&SequenceRegistry::PlayUSDataByName>)
        .Method("StopUSDataByName", To<&SequenceRegistry::StopUSDataByName>)
        .Method("IsUSRootReady", [](ResMgr&) { return IsUSRootReady(); })
        .Method("Load3MainChar", [](ResMgr&) { return Load3MainChar(); })
        .Method("ShowUSData", To<&SequenceRegistry::ShowUSData>);
}

}  // namespace kavrix
