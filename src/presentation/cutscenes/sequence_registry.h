// The sequences of the loaded story by name, of which one plays at a time. One per run; the scripts reach its
// operations as members of ResMgr, and hear of each end through "ProcessBase.OnSequenceStopOrFinish".
#pragma once

#include "engine/base/ordered_map.h"
#include "presentation/cutscenes/us_root.h"

namespace kavrix {

class ResMgr;
class Terrain;

class SequenceRegistry {
public:
    static SequenceRegistry& Instance();

    void ClearUSDatas();
    // `index` counts from 1.
    void AddUSData(int index, const SequenceData& sequence);
    // Completes the entry that the root made for that name.
    void SetUSData(const SequenceData& sequence);
    // The name and index stay.
    void RemoveUSData(const std::string& sSequenceName);

    std::string GetUSequenceNameByIndex(int index) const;
    int GetUSequenceIndexByName(const std::string& uSequenceName) const;
    const std::string& sCurSequence() const { return _sCurSequence; }

    // The duration in seconds, or -1.
    float PlayUSDataByName(const std::string& sSequenceName);
    bool StopUSDataByName(const std::string& sSequenceName);

    static bool IsUSRootReady();
    static bool Load3MainChar();
    void ShowUSData() const;

    // The terrains among the roots of the main scene; nothing when there is no such scene.
    static std::optional<std::vector<Handle<Terrain>>> MainSceneTerrains();

    static void DescribeOn(Type<ResMgr>& type);

private:
    struct SequencerData : SequenceData {
        int Index = 0;
    };

    // A copy, since a script that is told of an end may change the registry.
    std::optional<SequencerData> Find(const std::string& name) const;
    std::optional<SequencerData> GetSequenceDataBySequence(const Sequencer& player) const;
    void StopCurrent();

    static void Hook(Handle<Sequencer> player);
    static void Unhook(Handle<Sequencer> player);
    void SequenceFinished(Sequencer& player);
    void SequenceStopped(Sequencer& player);
    static void RevertProperties();

    OrderedMap<std::string, SequencerData> _USDatas;
    std::string _sCurSequence;
};

}  // namespace kavrix
