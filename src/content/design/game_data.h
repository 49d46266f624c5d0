// The run's design data: which tables there are, and their texts and rows by id. A text that is not there is "", a row
// that is not there is null, and so is everything of a table that has not been loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/design/design_data_manager.h"
#include "content/design/design_rows.h"

namespace kavrix {

// The values count up from 0 without gaps, so inserting an entry shifts the value of each one
// after it. They are not attribute numbers: PROP_MaxMP has the value 3 here, but is attribute 2 in
// GetAttributeTextByID.
enum class PropertyType {
    PROP_HP,
    PROP_MaxHP,
    PROP_MP,
    PROP_MaxMP,
    PROP_Fury,
    PROP_MaxFury,
    PROP_Strength,
    PROP_Physique,
    PROP_Agility,
    PROP_Dominance,
    PROP_Damage,
    PROP_Defence,
    PROP_SkillDamage,
    PROP_SkillDefence,
    PROP_CriticalRate,
    PROP_CriticalDmg,
    PROP_CriticalDef,
    PROP_Penetrate,
    PROP_Toughness,
    PROP_DodgeRate,
    PROP_HitRate,
};

// The getters are static and ask the tables themselves, without going through Instance; the object
// exists to register the tables and to carry what it inherits from DesignDataManager.
class GameData : public DesignDataManager {
public:
    // Hands out the run's own object, on which OnInit has already been called.
    static GameData& Instance();

    // Registers the tables by class. It is called while the run's object is being built, so it
    // must not call Instance.
    void OnInit() override;

    // The only texts that are there before the design bundle is.
    static std::string GetBasicUIText(int id);

    // In this and the other text getters, a backslash followed by n in the table comes back as a
    // line break.
    static std::string GetUIText(int id);
    static std::string GetUIExplain(int id);
    static std::string GetUITitle(int id);
    static std::string GetUIItemText(int id);
    static std::string GetUIItemExplain(int id);
    static std::string GetUIItemTitle(int id);
    static std::string GetUINPCText(int id);
    static std::string GetUINPCExp(int id);
    static std::string GetUINPCTitle(int id);
    static std::string GetUIQuestText(int id);
    static std::string GetUIMagicText(int id);
    static std::string GetUIMagicExplain(int id);
    static std::string GetUIMagicTitle(int id);
    static std::string GetUIAchieveText(int id);
    static std::string GetUIAchieveExplain(int id);
    static std::string GetUIArenaBotText(int id);

    // The id is that of the NPC, not of a text; GetUINPCText takes the text id.
    static std::string GetNpcName(int id);
    static std::string GetCareerText(int career);
    static std::string GetCareerExplain(int career);
    static std::string GetAlignmentText(int alignment);
    static std::string GetAttributeText(PropertyType property);
    // Counts from 1 to 18, in an order of its own that leaves out some properties.
    static std::string GetAttributeTextByID(int attributeID);
    // Always gives a colour: qualities run from 1 to 7, and other numbers get the colour of
    // quality 1.
    static std::string GetItemColorCode(int color);

    static std::shared_ptr<CharBaseGameData> GetResDataCharBase(int id);
    static std::shared_ptr<SkinModelGameData> GetResDataSkinnedModel(int id);
    static std::shared_ptr<StaticModelGameData> GetResDataStaticModel(int id);
    static std::shared_ptr<MaterialGameData> GetResDataMaterial(int id);
    static std::shared_ptr<EffectGameData> GetResDataEffect(int id);
    static std::shared_ptr<AudioGameData> GetResDataAudio(int id);
    static std::shared_ptr<NpcGameData> GetNPCData(int id);
    static std::shared_ptr<PicDefGameData> GetPicDefData(int id);
    static std::shared_ptr<QuestGameData> GetQuestData(int id);
    static std::shared_ptr<HunterGameData> GetHunterQuestData(int id);
    static std::shared_ptr<HunterSetingGameData> GetHunterSetingData();
    static std::shared_ptr<NPCTalkGameData> GetTalkData(int id);
    static std::shared_ptr<ScriptGameData> GetScriptData(int id);
    static std::shared_ptr<COCGameData> GetCOCData(int id);
    static std::shared_ptr<DropData> GetDropData(int id);
    static std::shared_ptr<QandAGameData> GetQandAData(int id);
    // Is nullopt, not an empty list, when the quest table is not there.
    static std::optional<std::vector<std::shared_ptr<QuestGameData>>> getQuestDataList();

    static void Describe(Type<GameData>& type);
};

}  // namespace kavrix
