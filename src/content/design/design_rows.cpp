/*
 * Registers the row types of the design tables with the reflection system: the parent of each, how
 * to construct it, and its columns under the names that the XML and the scripts use. Registration
 * is layered: the id comes from the root row type, the asset and bundle names from a middle type,
 * and the concrete rows add only their own columns. A new member in the header takes no part in
 * loading or scripting until it is registered here, so the two have to be changed together.
 */
#include "content/design/design_rows.h"

#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// A field that is read from the table's XML and open to the scripts.
constexpr Use kColumn = Stored | Script;

}  // namespace

// Registers the one column that the other rows inherit. There is no Constructor call, so this type
// serves as a parent; a row type that a table creates needs its own registration with a
// constructor.
void DesignDataItem::Describe(Type<DesignDataItem>& type) {
    type.Extends<Object>().Field("id", &DesignDataItem::id, kColumn);
}

// Adds a single text to the inherited id. Unlike UiStringGameData, this row has no place for a
// title or an explanation.
void InitStringGameData::Describe(Type<InitStringGameData>& type) {
    type.Extends<DesignDataItem>().Constructor<>().Field("text", &InitStringGameData::text, kColumn);
}

// Seven tables share this row type, from UiStringDataPacket to UiStringArenaBotDataPacket. A
// column renamed or added here therefore changes all of them, not just one.
void UiStringGameData::Describe(Type<UiStringGameData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("text", &UiStringGameData::text, kColumn)
        .Field("title", &UiStringGameData::title, kColumn)
        .Field("explain", &UiStringGameData::explain, kColumn);
}

// The answers are registered as one array, not as four columns, so their order carries meaning: a
// script that shuffles them for display must remember where element 0 went.
void QandAGameData::Describe(Type<QandAGameData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("talkstring", &QandAGameData::talkstring, kColumn)
        .Field("astringid", &QandAGameData::astringid, kColumn)
        .Field("wrongstring", &QandAGameData::wrongstring, kColumn)
        .Field("rightstring", &QandAGameData::rightstring, kColumn)
        .Field("icontag", &QandAGameData::icontag, kColumn)
        .Field("npc", &QandAGameData::npc, kColumn);
}

// The constants are registered without kColumn, because they are fixed values of the type and not
// something a row stores. They let a script write CHAROBJ_FLAGEX_BOSS instead of 65536. A new flag
// in the header needs its own line here to be reachable by name.
void NpcGameData::Describe(Type<NpcGameData>& type) {
    // BaseAttribute is a single column of 19 numbers. Its elements have no names here, so code
    // that uses them depends on their positions.
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Constant("CHAROBJ_FLAGEX_BOSS", CHAROBJ_FLAGEX_BOSS)
        .Constant("CHAROBJ_FLAGEX_LEADER", CHAROBJ_FLAGEX_LEADER)
        .Constant("CHAROBJ_FLAGEX_IMMU_BLACK_HOLE", CHAROBJ_FLAGEX_IMMU_BLACK_HOLE)
        .Constant("CHAROBJ_FLAGEX_WALL", CHAROBJ_FLAGEX_WALL)
        .Constant("CHAROBJ_FLAGEX_IMMU_ALL", CHAROBJ_FLAGEX_IMMU_ALL)
        .Constant("CHAROBJ_FLAGEX_FORWARD_SAME_DIR", CHAROBJ_FLAGEX_FORWARD_SAME_DIR)
        .Constant("CHAROBJ_FLAGEX_IMMU_MAGIC_STATE", CHAROBJ_FLAGEX_IMMU_MAGIC_STATE)
        .Constant("CHAROBJ_FLAGEX_CIRCLEOBJ", CHAROBJ_FLAGEX_CIRCLEOBJ)
        .Field("picture", &NpcGameData::picture, kColumn)
        .Field("picResize", &NpcGameData::picResize, kColumn)
        .Field("bodyEffect", &NpcGameData::bodyEffect, kColumn)
        .Field("appearEffect", &NpcGameData::appearEffect, kColumn)
        .Field("disappearEffect", &NpcGameData::disappearEffect, kColumn)
        .Field("volume", &NpcGameData::volume, kColumn)
        .Field("height", &NpcGameData::height, kColumn)
        .Field("stringid", &NpcGameData::stringid, kColumn)
        .Field("talkid", &NpcGameData::talkid, kColumn)
        .Field("kind", &NpcGameData::kind, kColumn)
        .Field("alignment", &NpcGameData::alignment, kColumn)
        .Field("level", &NpcGameData::level, kColumn)
        .Field("aggressive", &NpcGameData::aggressive, kColumn)
        .Field("BaseAttribute", &NpcGameData::BaseAttribute, kColumn)
        .Field("moveSpeed", &NpcGameData::moveSpeed, kColumn)
        .Field("attackRange", &NpcGameData::attackRange, kColumn)
        .Field("dropID", &NpcGameData::dropID, kColumn)
        .Field("cantStandLength", &NpcGameData::cantStandLength, kColumn)
        .Field("cantStandWidth", &NpcGameData::cantStandWidth, kColumn)
        .Field("soundHit", &NpcGameData::soundHit, kColumn)
        .Field("soundDead", &NpcGameData::soundDead, kColumn)
        .Field("_Flag_", &NpcGameData::_Flag_, kColumn);
}

// Type has to be qualified here: after PicDefGameData:: the parameter list is looked up in the
// scope of the struct, where plain Type is an int member and not the class template.
void PicDefGameData::Describe(kavrix::Type<PicDefGameData>& type) {
    // The three constants are the lengths of the arrays at the end of the list: five for
    // SkinModelID, two for StaticModel and for each of its bone lists, one for MountSkinModelID.
    // With them a script can loop to the real length. The CamL and CamR columns are two sets of
    // the same eight settings, so an addition to one set has to be repeated by hand in the other.
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Constant("SKIN_MODEL_NUM", SKIN_MODEL_NUM)
        .Constant("STATIC_MODEL_NUM", STATIC_MODEL_NUM)
        .Constant("MOUNT_SKIN_MODEL_NUM", MOUNT_SKIN_MODEL_NUM)
        .Field("Type", &PicDefGameData::Type, kColumn)
        .Field("CharBaseID", &PicDefGameData::CharBaseID, kColumn)
        .Field("ControllerID", &PicDefGameData::ControllerID, kColumn)
        .Field("CharBaseClipID", &PicDefGameData::CharBaseClipID, kColumn)
        .Field("CareerBaseID", &PicDefGameData::CareerBaseID, kColumn)
        .Field("HeroBaseID", &PicDefGameData::HeroBaseID, kColumn)
        .Field("HorseBaseID", &PicDefGameData::HorseBaseID, kColumn)
        .Field("RideHeroBaseID", &PicDefGameData::RideHeroBaseID, kColumn)
        .Field("scale", &PicDefGameData::scale, kColumn)
        .Field("CamLFoV", &PicDefGameData::CamLFoV, kColumn)
        .Field("CamLPosX", &PicDefGameData::CamLPosX, kColumn)
        .Field("CamLPosY", &PicDefGameData::CamLPosY, kColumn)
        .Field("CamLPosZ", &PicDefGameData::CamLPosZ, kColumn)
        .Field("CamLRotX", &PicDefGameData::CamLRotX, kColumn)
        .Field("CamLRotY", &PicDefGameData::CamLRotY, kColumn)
        .Field("CamLRotZ", &PicDefGameData::CamLRotZ, kColumn)
        .Field("CamLFarClip", &PicDefGameData::CamLFarClip, kColumn)
        .Field("CamRFoV", &PicDefGameData::CamRFoV, kColumn)
        .Field("CamRPosX", &PicDefGameData::CamRPosX, kColumn)
        .Field("CamRPosY", &PicDefGameData::CamRPosY, kColumn)
        .Field("CamRPosZ", &PicDefGameData::CamRPosZ, kColumn)
        .Field("CamRRotX", &PicDefGameData::CamRRotX, kColumn)
        .Field("CamRRotY", &PicDefGameData::CamRRotY, kColumn)
        .Field("CamRRotZ", &PicDefGameData::CamRRotZ, kColumn)
        .Field("CamRFarClip", &PicDefGameData::CamRFarClip, kColumn)
        .Field("UIShake", &PicDefGameData::UIShake, kColumn)
        .Field("UIEffectID", &PicDefGameData::UIEffectID, kColumn)
        .Field("StaticModel", &PicDefGameData::StaticModel, kColumn)
        .Field("StaticModelBoneA", &PicDefGameData::StaticModelBoneA, kColumn)
        .Field("StaticModelBoneB", &PicDefGameData::StaticModelBoneB, kColumn)
        .Field("SkinModelID", &PicDefGameData::SkinModelID, kColumn)
        .Field("MountSkinModelID", &PicDefGameData::MountSkinModelID, kColumn);
}

// A second parent without a constructor. Six row types extend it and get AssetName and BundleName
// from here, so a change to either name reaches the tables of all six.
void AssetGameData::Describe(Type<AssetGameData>& type) {
    type.Extends<DesignDataItem>()
        .Field("AssetName", &AssetGameData::AssetName, kColumn)
        .Field("BundleName", &AssetGameData::BundleName, kColumn);
}

// Position and scale are floats while the rotations are ints, so a fraction of a rotation cannot
// be held. Bone is one array column, and the registered BONE_DEF_NUM gives scripts its length.
void CharBaseGameData::Describe(Type<CharBaseGameData>& type) {
    type.Extends<AssetGameData>()
        .Constructor<>()
        .Constant("BONE_DEF_NUM", BONE_DEF_NUM)
        .Field("Scale", &CharBaseGameData::Scale, kColumn)
        .Field("PosX", &CharBaseGameData::PosX, kColumn)
        .Field("PosY", &CharBaseGameData::PosY, kColumn)
        .Field("PosZ", &CharBaseGameData::PosZ, kColumn)
        .Field("RotX", &CharBaseGameData::RotX, kColumn)
        .Field("RotY", &CharBaseGameData::RotY, kColumn)
        .Field("RotZ", &CharBaseGameData::RotZ, kColumn)
        .Field("AnimDef", &CharBaseGameData::AnimDef, kColumn)
        .Field("ActionDataID", &CharBaseGameData::ActionDataID, kColumn)
        .Field("Bone", &CharBaseGameData::Bone, kColumn);
}

// Registration does not tie MaterialID to another table. It is an int like any other, and code
// that follows it has to allow for a number without a row.
void SkinModelGameData::Describe(Type<SkinModelGameData>& type) {
    type.Extends<AssetGameData>().Constructor<>().Field("MaterialID", &SkinModelGameData::MaterialID, kColumn);
}

// The columns rotx, roty, rotz and scale are in lower case here, where CharBaseGameData has RotX
// and Scale. Names are registered exactly as quoted, so the two spellings cannot be swapped in
// scripts or data.
void StaticModelGameData::Describe(Type<StaticModelGameData>& type) {
    type.Extends<AssetGameData>()
        .Constructor<>()
        .Field("MaterialID", &StaticModelGameData::MaterialID, kColumn)
        .Field("rotx", &StaticModelGameData::rotx, kColumn)
        .Field("roty", &StaticModelGameData::roty, kColumn)
        .Field("rotz", &StaticModelGameData::rotz, kColumn)
        .Field("scale", &StaticModelGameData::scale, kColumn);
}

// MaterialID is a column of its own beside the inherited id. The two can differ, so code that
// looks for a material must be clear about which one it means.
void MaterialGameData::Describe(Type<MaterialGameData>& type) {
    type.Extends<AssetGameData>()
        .Constructor<>()
        .Field("MaterialID", &MaterialGameData::MaterialID, kColumn)
        .Field("shader", &MaterialGameData::shader, kColumn);
}

// GetBindBone is registered beside the raw bindBones array, so scripts can use the access that
// answers 0 for a bad index. BINDBONE_DEF_NUM gives them the limit of a loop: indexes run from 0
// to 9.
void EffectGameData::Describe(Type<EffectGameData>& type) {
    type.Extends<AssetGameData>()
        .Constructor<>()
        .Constant("BINDBONE_DEF_NUM", BINDBONE_DEF_NUM)
        .Field("LifeTime", &EffectGameData::LifeTime, kColumn)
        .Field("Scale", &EffectGameData::Scale, kColumn)
        .Field("RotY", &EffectGameData::RotY, kColumn)
        .Field("bindBones", &EffectGameData::bindBones, kColumn)
        .Method("GetBindBone", &EffectGameData::GetBindBone);
}

// Adds no column, yet the registration matters: the parent registers no constructor, so this call
// is what makes audio rows constructible through reflection.
void AudioGameData::Describe(Type<AudioGameData>& type) { type.Extends<AssetGameData>().Constructor<>(); }

// The options are spread over numbered columns, opt1 with opt_text1 and so on. A fourth option
// would need two new members and two new lines here, since no loop covers them.
void NPCTalkGameData::Describe(Type<NPCTalkGameData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("msg", &NPCTalkGameData::msg, kColumn)
        .Field("opt1", &NPCTalkGameData::opt1, kColumn)
        .Field("opt2", &NPCTalkGameData::opt2, kColumn)
        .Field("opt3", &NPCTalkGameData::opt3, kColumn)
        .Field("opt_text1", &NPCTalkGameData::opt_text1, kColumn)
        .Field("opt_text2", &NPCTalkGameData::opt_text2, kColumn)
        .Field("opt_text3", &NPCTalkGameData::opt_text3, kColumn)
        .Field("script", &NPCTalkGameData::script, kColumn);
}

// The single t in the type's name recurs in the table's tag, hunterseting, which has to agree with
// the XML. The rates lv1Rate to lv5Rate are separate columns, so a sixth would need its own member
// and line.
void HunterSetingGameData::Describe(Type<HunterSetingGameData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("compCount", &HunterSetingGameData::compCount, kColumn)
        .Field("freeCount", &HunterSetingGameData::freeCount, kColumn)
        .Field("refreshConsume", &HunterSetingGameData::refreshConsume, kColumn)
        .Field("lv5Consume", &HunterSetingGameData::lv5Consume, kColumn)
        .Field("lv1Rate", &HunterSetingGameData::lv1Rate, kColumn)
        .Field("lv2Rate", &HunterSetingGameData::lv2Rate, kColumn)
        .Field("lv3Rate", &HunterSetingGameData::lv3Rate, kColumn)
        .Field("lv4Rate", &HunterSetingGameData::lv4Rate, kColumn)
        .Field("lv5Rate", &HunterSetingGameData::lv5Rate, kColumn);
}

// questID stands beside the inherited id, so the number of a row and the quest it names can
// differ, and nothing here keeps two rows from naming the same quest.
void HunterGameData::Describe(Type<HunterGameData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("questID", &HunterGameData::questID, kColumn)
        .Field("starLv", &HunterGameData::starLv, kColumn)
        .Field("limitTime", &HunterGameData::limitTime, kColumn)
        .Field("expRatio", &HunterGameData::expRatio, kColumn)
        .Field("moneyRatio", &HunterGameData::moneyRatio, kColumn)
        .Field("diamond", &HunterGameData::diamond, kColumn);
}

// The purpose column holds a number, not words; QuestDataPacket::getQuestPurpose turns it into
// text through GameData::GetUIQuestText. The four requirement parameters and the type, ID and
// number of the three rewards are separate columns, so a script that walks them has to address
// each by its own name.
void QuestGameData::Describe(Type<QuestGameData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("questID", &QuestGameData::questID, kColumn)
        .Field("questType", &QuestGameData::questType, kColumn)
        .Field("name", &QuestGameData::name, kColumn)
        .Field("purpose", &QuestGameData::purpose, kColumn)
        .Field("info", &QuestGameData::info, kColumn)
        .Field("limitLv", &QuestGameData::limitLv, kColumn)
        .Field("limitReportLv", &QuestGameData::limitReportLv, kColumn)
        .Field("limitQuest", &QuestGameData::limitQuest, kColumn)
        .Field("autoQuest", &QuestGameData::autoQuest, kColumn)
        .Field("beginFaction", &QuestGameData::beginFaction, kColumn)
        .Field("beginMap", &QuestGameData::beginMap, kColumn)
        .Field("beginNpc", &QuestGameData::beginNpc, kColumn)
        .Field("endFaction", &QuestGameData::endFaction, kColumn)
        .Field("endMap", &QuestGameData::endMap, kColumn)
        .Field("endNpc", &QuestGameData::endNpc, kColumn)
        .Field("limitTime", &QuestGameData::limitTime, kColumn)
        .Field("requireFaction", &QuestGameData::requireFaction, kColumn)
        .Field("requireType", &QuestGameData::requireType, kColumn)
        .Field("requireParam1", &QuestGameData::requireParam1, kColumn)
        .Field("requireParam2", &QuestGameData::requireParam2, kColumn)
        .Field("requireParam3", &QuestGameData::requireParam3, kColumn)
        .Field("requireParam4", &QuestGameData::requireParam4, kColumn)
        .Field("reward1Type", &QuestGameData::reward1Type, kColumn)
        .Field("reward1ID", &QuestGameData::reward1ID, kColumn)
        .Field("reward1Num", &QuestGameData::reward1Num, kColumn)
        .Field("reward2Type", &QuestGameData::reward2Type, kColumn)
        .Field("reward2ID", &QuestGameData::reward2ID, kColumn)
        .Field("reward2Num", &QuestGameData::reward2Num, kColumn)
        .Field("reward3Type", &QuestGameData::reward3Type, kColumn)
        .Field("reward3ID", &QuestGameData::reward3ID, kColumn)
        .Field("reward3Num", &QuestGameData::reward3Num, kColumn)
        .Field("allowTalk", &QuestGameData::allowTalk, kColumn)
        .Field("finishTalk", &QuestGameData::finishTalk, kColumn)
        .Field("takeTalkNpcID", &QuestGameData::takeTalkNpcID, kColumn)
        .Field("takeTalkID", &QuestGameData::takeTalkID, kColumn)
        .Field("doneTalkNpcID", &QuestGameData::doneTalkNpcID, kColumn)
        .Field("doneTalkID", &QuestGameData::doneTalkID, kColumn);
}

// COCDataPacket::getCOCDataByLv searches by minLv and maxLv and counts both ends in: a row with 10
// and 19 serves levels 10 and 19 but not 20. The rewards are grouped by kind of column, so the
// parts of the fourth one, reward4Type, reward4Item and reward4Num, stand in three different
// blocks.
void COCGameData::Describe(Type<COCGameData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("maxCount", &COCGameData::maxCount, kColumn)
        .Field("minLv", &COCGameData::minLv, kColumn)
        .Field("maxLv", &COCGameData::maxLv, kColumn)
        .Field("minQuestID", &COCGameData::minQuestID, kColumn)
        .Field("maxQuestID", &COCGameData::maxQuestID, kColumn)
        .Field("resetDay", &COCGameData::resetDay, kColumn)
        .Field("resetTime", &COCGameData::resetTime, kColumn)
        .Field("refreshMoney", &COCGameData::refreshMoney, kColumn)
        .Field("rewardNeedCount", &COCGameData::rewardNeedCount, kColumn)
        .Field("expBonus", &COCGameData::expBonus, kColumn)
        .Field("doneGold", &COCGameData::doneGold, kColumn)
        .Field("doneBonus", &COCGameData::doneBonus, kColumn)
        .Field("reward1Type", &COCGameData::reward1Type, kColumn)
        .Field("reward2Type", &COCGameData::reward2Type, kColumn)
        .Field("reward3Type", &COCGameData::reward3Type, kColumn)
        .Field("reward4Type", &COCGameData::reward4Type, kColumn)
        .Field("reward1Item", &COCGameData::reward1Item, kColumn)
        .Field("reward2Item", &COCGameData::reward2Item, kColumn)
        .Field("reward3Item", &COCGameData::reward3Item, kColumn)
        .Field("reward4Item", &COCGameData::reward4Item, kColumn)
        .Field("reward1Num", &COCGameData::reward1Num, kColumn)
        .Field("reward2Num", &COCGameData::reward2Num, kColumn)
        .Field("reward3Num", &COCGameData::reward3Num, kColumn)
        .Field("reward4Num", &COCGameData::reward4Num, kColumn);
}

// Inside this function plain type is the parameter; the member of the same name is reached by its
// qualified form, &DropData::type. Unlike the array lengths of other rows, kSlots is not
// registered, so scripts have to take the length from the arrays.
void DropData::Describe(Type<DropData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("type", &DropData::type, kColumn)
        .Field("item", &DropData::item, kColumn)
        .Field("count", &DropData::count, kColumn)
        .Field("prob", &DropData::prob, kColumn);
}

// exp is an array of two numbers under one name, so a script has to index it. The tag of these
// rows in the XML is level, not exp.
void ExpGameData::Describe(Type<ExpGameData>& type) {
    type.Extends<DesignDataItem>().Constructor<>().Field("exp", &ExpGameData::exp, kColumn);
}

// LevelRewardDataPacket::getHunterRate reads this column and answers 0 when a level has no row, so
// a stored 0 and a missing row look the same to its callers.
void LevelRewardGameData::Describe(Type<LevelRewardGameData>& type) {
    type.Extends<DesignDataItem>().Constructor<>().Field("hunterRate", &LevelRewardGameData::hunterRate, kColumn);
}

// The parameters are ints like eventid, so a text or a fraction cannot be stored in them directly.
void ScriptGameData::Describe(Type<ScriptGameData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("eventid", &ScriptGameData::eventid, kColumn)
        .Field("param1", &ScriptGameData::param1, kColumn)
        .Field("param2", &ScriptGameData::param2, kColumn)
        .Field("param3", &ScriptGameData::param3, kColumn);
}

// ShopDataPacket::GetShopGroupData filters on the group column as a plain int. onshelf and
// offshelf are registered as text, so code that wants them in another form has to parse them.
void ShopData::Describe(Type<ShopData>& type) {
    type.Extends<DesignDataItem>()
        .Constructor<>()
        .Field("group", &ShopData::group, kColumn)
        .Field("group_index", &ShopData::group_index, kColumn)
        .Field("sale_type", &ShopData::sale_type, kColumn)
        .Field("sale_id", &ShopData::sale_id, kColumn)
        .Field("sale_stack", &ShopData::sale_stack, kColumn)
        .Field("sale_limit", &ShopData::sale_limit, kColumn)
        .Field("pay_type", &ShopData::pay_type, kColumn)
        .Field("pay_id", &ShopData::pay_id, kColumn)
        .Field("pay_cnt", &ShopData::pay_cnt, kColumn)
        .Field("pay_discount", &ShopData::pay_discount, kColumn)
        .Field("flag", &ShopData::flag, kColumn)
        .Field("level_start", &ShopData::level_start, kColumn)
        .Field("level_end", &ShopData::level_end, kColumn)
        .Field("onshelf", &ShopData::onshelf, kColumn)
        .Field("offshelf", &ShopData::offshelf, kColumn)
        .Field("activity", &ShopData::activity, kColumn)
        .Field("salelabel", &ShopData::salelabel, kColumn);
}

}  // namespace kavrix
