/*
 * Answers lookups of design texts and rows by id. The getters are static and go straight to the
 * table classes: row getters hand on what Find returns, while text getters go through TextOf,
 * which picks one string column and turns a missing row into an empty text. Names of careers,
 * alignments and attributes are first mapped to an id of the general text table. The GameData
 * object itself matters for set-up: Instance keeps one per run, whose OnInit registers the tables.
 * Describe then publishes a chosen set of getters to scripts.
 */
#include "content/design/game_data.h"

#include <algorithm>

#include "content/design/design_tables.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

using Ui = UiStringGameData;
using enum PropertyType;

// Careers 1 to 6 own the consecutive texts 301 to 306, and alignments 1 to 6 own 331 to 336. Both
// the names and the explanations of careers use these ids, so the rows must stay consecutive.
constexpr int kCareerCount = 6;
constexpr int kFirstCareerText = 301;
constexpr int kAlignmentCount = 6;
constexpr int kFirstAlignmentText = 331;

// The text is an id for GetUIText. An attribute number is the position in kAttributes plus one,
// not the enum value: PROP_Strength is attribute 4 but has the enum value 6, because PROP_HP,
// PROP_MP and PROP_MaxFury have no entry.
struct Attribute {
    PropertyType property;
    int text;
};

// By attribute number, from 1.
constexpr Attribute kAttributes[] = {
    {PROP_MaxHP, 28},       {PROP_MaxMP, 29},       {PROP_Fury, 30},         {PROP_Strength, 31},
    {PROP_Physique, 32},    {PROP_Agility, 33},     {PROP_Dominance, 34},    {PROP_Damage, 35},
    {PROP_Defence, 37},     {PROP_SkillDamage, 36}, {PROP_SkillDefence, 38}, {PROP_CriticalRate, 39},
    {PROP_CriticalDmg, 40}, {PROP_CriticalDef, 45}, {PROP_Penetrate, 41},    {PROP_Toughness, 42},
    {PROP_DodgeRate, 43},   {PROP_HitRate, 44},
};

// By item quality, from 1.
constexpr const char* kQualityColors[] = {"#FFFFFFFF", "#00FF00FF", "#00BBFFFF", "#FF29FFFF",
                                          "#FF6600FF", "#FF0000FF", "#FFEE00FF"};

// Both ends are included, so 0 and negative numbers fail. Callers rely on this before they
// subtract 1 to get an index or an offset.
constexpr bool IsOneTo(int last, int number) { return number >= 1 && number <= last; }

// The column is a member pointer into the table's row type, so one function serves the text,
// explain and title columns of different tables.
template <class Table>
std::string TextOf(int id, std::string Table::RowType::*column) {
    const auto row = Table::Find(id);
    // The tables hold a line break as the two characters backslash and n; the replacement makes it
    // a real newline.
    return row ? Replace((*row).*column, "\\n", "\n") : "";
}

// GameData declares no constructor that sets up its tables, so this wrapper calls OnInit as soon
// as the member is built. Whoever gets the object through Instance therefore finds OnInit already
// done.
struct RunGameData {
    RunGameData() { data.OnInit(); }
    GameData data;
};

// Scripts reach a getter through the class and through its instance alike.
template <auto getter>
void Offer(Type<GameData>& type, const char* name) {
    type.Static(name, getter);
    // The branch is chosen at compile time: getters that take an id go one way, those without a
    // parameter, such as getQuestDataList, the other. A getter that takes a PropertyType fits
    // neither, because an int does not convert to a scoped enum. The instance that a script calls
    // through is ignored, as the getter is static.
    if constexpr (std::is_invocable_v<decltype(getter), int>) {
        type.Method(name, [](GameData&, int id) { return getter(id); });
    } else {
        type.Method(name, [](GameData&) { return getter(); });
    }
}

}  // namespace

GameData& GameData::Instance() { return PerRun<RunGameData>().data; }

void GameData::OnInit() {
    // An override replaces the base version, so the base set-up has to be called explicitly; it
    // goes first, before any table is registered.
    DesignDataManager::OnInit();
    RegistInitDesignData<InitStringDataPacket>("basicstring");
    RegistInitDesignData<QandADataPacket>("qanda");
    RegistDesignData<UiStringDataPacket>();
    RegistDesignData<UiStringItemDataPacket>();
    RegistDesignData<UiStringNpcDataPacket>();
    RegistDesignData<UiStringQuestDataPacket>();
    RegistDesignData<UiStringMagicDataPacket>();
    RegistDesignData<UiStringAchieveDataPacket>();
    RegistDesignData<UiStringArenaBotDataPacket>();
    RegistDesignData<NpcDataPacket>();
    RegistDesignData<PicDefDataPacket>();
    RegistDesignData<CharBaseDataPacket>();
    RegistDesignData<SkinModelDataPacket>();
    RegistDesignData<StaticModelPacket>();
    RegistDesignData<MaterialDataPacket>();
    RegistDesignData<EffectDataPacket>();
    RegistDesignData<AudioDataPacket>();
    RegistDesignData<NPCTalkDataPacket>();
    RegistDesignData<HunterSetingDataPacket>();
    RegistDesignData<HunterQuestDataPacket>();
}

std::string GameData::GetBasicUIText(int id) { return TextOf<InitStringDataPacket>(id, &InitStringGameData::text); }
std::string GameData::GetUIText(int id) { return TextOf<UiStringDataPacket>(id, &Ui::text); }
std::string GameData::GetUIExplain(int id) { return TextOf<UiStringDataPacket>(id, &Ui::explain); }
std::string GameData::GetUITitle(int id) { return TextOf<UiStringDataPacket>(id, &Ui::title); }
std::string GameData::GetUIItemText(int id) { return TextOf<UiStringItemDataPacket>(id, &Ui::text); }
std::string GameData::GetUIItemExplain(int id) { return TextOf<UiStringItemDataPacket>(id, &Ui::explain); }
std::string GameData::GetUIItemTitle(int id) { return TextOf<UiStringItemDataPacket>(id, &Ui::title); }
std::string GameData::GetUINPCText(int id) { return TextOf<UiStringNpcDataPacket>(id, &Ui::text); }
std::string GameData::GetUINPCExp(int id) { return TextOf<UiStringNpcDataPacket>(id, &Ui::explain); }
std::string GameData::GetUINPCTitle(int id) { return TextOf<UiStringNpcDataPacket>(id, &Ui::title); }
std::string GameData::GetUIQuestText(int id) { return TextOf<UiStringQuestDataPacket>(id, &Ui::text); }
std::string GameData::GetUIMagicText(int id) { return TextOf<UiStringMagicDataPacket>(id, &Ui::text); }
std::string GameData::GetUIMagicExplain(int id) { return TextOf<UiStringMagicDataPacket>(id, &Ui::explain); }
std::string GameData::GetUIMagicTitle(int id) { return TextOf<UiStringMagicDataPacket>(id, &Ui::title); }
std::string GameData::GetUIAchieveText(int id) { return TextOf<UiStringAchieveDataPacket>(id, &Ui::text); }
std::string GameData::GetUIAchieveExplain(int id) { return TextOf<UiStringAchieveDataPacket>(id, &Ui::explain); }
std::string GameData::GetUIArenaBotText(int id) { return TextOf<UiStringArenaBotDataPacket>(id, &Ui::text); }

// Takes two lookups: the NPC's row gives stringid, and that is the id in the NPC text table. The
// name is empty if either the row or the text is missing.
std::string GameData::GetNpcName(int id) {
    const auto npc = GetNPCData(id);
    return npc ? GetUINPCText(npc->stringid) : "";
}

// Career 1 reads text 301 and career 6 text 306. Without the range check, 0 or 7 would show the
// unrelated text 300 or 307.
std::string GameData::GetCareerText(int career) {
    return IsOneTo(kCareerCount, career) ? GetUIText(kFirstCareerText + career - 1) : "";
}

// Uses the same row as GetCareerText, but its explain column.
std::string GameData::GetCareerExplain(int career) {
    return IsOneTo(kCareerCount, career) ? GetUIExplain(kFirstCareerText + career - 1) : "";
}

// Alignment 3 reads text 331 + 3 - 1 = 333; numbers outside 1 to 6 give an empty text.
std::string GameData::GetAlignmentText(int alignment) {
    return IsOneTo(kAlignmentCount, alignment) ? GetUIText(kFirstAlignmentText + alignment - 1) : "";
}

// Searches by enum value, so a property without an entry, such as PROP_HP, gives an empty text.
std::string GameData::GetAttributeText(PropertyType property) {
    const auto found = std::ranges::find(kAttributes, property, &Attribute::property);
    return found == std::end(kAttributes) ? "" : GetUIText(found->text);
}

// Indexes by attribute number instead of searching: 10 reads entry 9, PROP_SkillDamage, and so
// text 36. Reordering kAttributes would change what these numbers mean.
std::string GameData::GetAttributeTextByID(int attributeID) {
    return IsOneTo(std::size(kAttributes), attributeID) ? GetUIText(kAttributes[attributeID - 1].text) : "";
}

// Unlike the text getters, a number out of range does not give an empty string but the first
// colour: 0 and 8 both give "#FFFFFFFF", while 7 gives the last entry, "#FFEE00FF".
std::string GameData::GetItemColorCode(int color) {
    return kQualityColors[IsOneTo(std::size(kQualityColors), color) ? color - 1 : 0];
}

std::shared_ptr<CharBaseGameData> GameData::GetResDataCharBase(int id) { return CharBaseDataPacket::Find(id); }
std::shared_ptr<SkinModelGameData> GameData::GetResDataSkinnedModel(int id) { return SkinModelDataPacket::Find(id); }
std::shared_ptr<StaticModelGameData> GameData::GetResDataStaticModel(int id) { return StaticModelPacket::Find(id); }
std::shared_ptr<MaterialGameData> GameData::GetResDataMaterial(int id) { return MaterialDataPacket::Find(id); }
std::shared_ptr<EffectGameData> GameData::GetResDataEffect(int id) { return EffectDataPacket::Find(id); }
std::shared_ptr<AudioGameData> GameData::GetResDataAudio(int id) { return AudioDataPacket::Find(id); }
std::shared_ptr<NpcGameData> GameData::GetNPCData(int id) { return NpcDataPacket::Find(id); }
std::shared_ptr<PicDefGameData> GameData::GetPicDefData(int id) { return PicDefDataPacket::Find(id); }
std::shared_ptr<QuestGameData> GameData::GetQuestData(int id) { return QuestDataPacket::Find(id); }
std::shared_ptr<HunterGameData> GameData::GetHunterQuestData(int id) { return HunterQuestDataPacket::Find(id); }
std::shared_ptr<NPCTalkGameData> GameData::GetTalkData(int id) { return NPCTalkDataPacket::Find(id); }
std::shared_ptr<ScriptGameData> GameData::GetScriptData(int id) { return ScriptDataPacket::Find(id); }
std::shared_ptr<COCGameData> GameData::GetCOCData(int id) { return COCDataPacket::Find(id); }
std::shared_ptr<DropData> GameData::GetDropData(int id) { return DropDataPacket::Find(id); }
std::shared_ptr<QandAGameData> GameData::GetQandAData(int id) { return QandADataPacket::Find(id); }
// These settings are a single row, the one with id 1, which is why there is no id to pass.
std::shared_ptr<HunterSetingGameData> GameData::GetHunterSetingData() { return HunterSetingDataPacket::Find(1); }

std::optional<std::vector<std::shared_ptr<QuestGameData>>> GameData::getQuestDataList() {
    // Instance is null when there is no quest table, and the result is then nullopt. A table that
    // is there but has no quests gives an empty list, so callers can tell the two apart.
    const QuestDataPacket* quests = QuestDataPacket::Instance();
    return quests ? std::optional(quests->getQuestDataList()) : std::nullopt;
}

void GameData::Describe(Type<GameData>& type) {
    // Script names are plain strings, separate from the C++ names, so renaming a getter here does
    // not rename it for scripts. A getter without an Offer line, such as GetNpcName, is not
    // published by this function.
    type.Extends<DesignDataManager>().Constructor<>().StaticProperty("Instance", &Instance);
    Offer<GetBasicUIText>(type, "GetBasicUIText");
    Offer<GetUIText>(type, "GetUIText");
    Offer<GetUIExplain>(type, "GetUIExplain");
    Offer<GetUITitle>(type, "GetUITitle");
    Offer<GetUIItemText>(type, "GetUIItemText");
    Offer<GetUIItemExplain>(type, "GetUIItemExplain");
    Offer<GetUIItemTitle>(type, "GetUIItemTitle");
    Offer<GetUINPCText>(type, "GetUINPCText");
    Offer<GetUINPCExp>(type, "GetUINPCExp");
    Offer<GetUINPCTitle>(type, "GetUINPCTitle");
    Offer<GetUIQuestText>(type, "GetUIQuestText");
    Offer<GetUIMagicText>(type, "GetUIMagicText");
    Offer<GetUIMagicExplain>(type, "GetUIMagicExplain");
    Offer<GetUIMagicTitle>(type, "GetUIMagicTitle");
    Offer<GetUIAchieveText>(type, "GetUIAchieveText");
    Offer<GetUIAchieveExplain>(type, "GetUIAchieveExplain");
    Offer<GetUIArenaBotText>(type, "GetUIArenaBotText");
    Offer<GetResDataCharBase>(type, "GetResDataCharBase");
    Offer<GetResDataSkinnedModel>(type, "GetResDataSkinnedModel");
    Offer<GetResDataStaticModel>(type, "GetResDataStaticModel");
    Offer<GetResDataMaterial>(type, "GetResDataMaterial");
    Offer<GetResDataEffect>(type, "GetResDataEffect");
    Offer<GetResDataAudio>(type, "GetResDataAudio");
    Offer<GetPicDefData>(type, "GetPicDefData");
    Offer<GetQuestData>(type, "GetQuestData");
    Offer<GetHunterQuestData>(type, "GetHunterQuestData");
    Offer<GetTalkData>(type, "GetTalkData");
    Offer<GetScriptData>(type, "GetScriptData");
    Offer<GetCOCData>(type, "GetCOCData");
    Offer<GetDropData>(type, "GetDropData");
    Offer<GetHunterSetingData>(type, "GetHunterSetingData");
    Offer<getQuestDataList>(type, "getQuestDataList");
}

}  // namespace kavrix
