// The rows of the design tables. An array that is made with elements has that fixed length in the table's XML.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/object.h"

namespace kavrix {

// Root of the row types. A new row starts with id 0, so 0 cannot be told apart from an id that was
// not set.
struct DesignDataItem : Object {
    int id = 0;

    static void Describe(Type<DesignDataItem>& type);
};

// Texts.

struct InitStringGameData : DesignDataItem {
    std::string text;

    static void Describe(Type<InitStringGameData>& type);
};

// One row type for several string tables; which table a row belongs to is not recorded in the row,
// so an id alone does not identify a text.
struct UiStringGameData : DesignDataItem {
    std::string text, title, explain;

    static void Describe(Type<UiStringGameData>& type);
};

// A page of the loading screen's quiz; the strings are numbers of basic UI texts.
struct QandAGameData : DesignDataItem {
    int talkstring = 0;
    std::vector<int> astringid = std::vector<int>(4);  // the right answer first; without one the page only talks
    int wrongstring = 0, rightstring = 0;
    int icontag = 0;
    int npc = 0;  // the presenter's place, 1 to 3

    static void Describe(Type<QandAGameData>& type);
};

// Characters.

struct NpcGameData : DesignDataItem {
    // The flags are single bits from 16 to 23, so they combine with | and are tested with &. For
    // example, boss and leader together are 65536 + 131072 = 196608. The lower 16 bits stay free
    // of these constants, and the highest, 1 << 23, still fits well inside an int.
    static constexpr int CHAROBJ_FLAGEX_BOSS = 1 << 16;
    static constexpr int CHAROBJ_FLAGEX_LEADER = 1 << 17;
    static constexpr int CHAROBJ_FLAGEX_IMMU_BLACK_HOLE = 1 << 18;
    static constexpr int CHAROBJ_FLAGEX_WALL = 1 << 19;
    static constexpr int CHAROBJ_FLAGEX_IMMU_ALL = 1 << 20;
    static constexpr int CHAROBJ_FLAGEX_FORWARD_SAME_DIR = 1 << 21;
    static constexpr int CHAROBJ_FLAGEX_IMMU_MAGIC_STATE = 1 << 22;
    static constexpr int CHAROBJ_FLAGEX_CIRCLEOBJ = 1 << 23;

    int picture = 0;
    float picResize = 0;
    int bodyEffect = 0, appearEffect = 0, disappearEffect = 0, volume = 0, height = 0;
    int stringid = 0, talkid = 0, kind = 0, alignment = 0, level = 0, aggressive = 0;
    std::vector<int> BaseAttribute = std::vector<int>(19);
    int moveSpeed = 0, attackRange = 0, dropID = 0, cantStandLength = 0, cantStandWidth = 0;
    int soundHit = 0, soundDead = 0;
    int _Flag_ = 0;

    static void Describe(Type<NpcGameData>& type);
};

// The array lengths are named constants because the members below and the scripts both rely on
// them; change the constant and not a single array.
struct PicDefGameData : DesignDataItem {
    static constexpr int SKIN_MODEL_NUM = 5;
    static constexpr int STATIC_MODEL_NUM = 2;
    static constexpr int MOUNT_SKIN_MODEL_NUM = 1;

    // The member named Type hides the class template of that name inside this struct, which is why
    // Describe below spells out kavrix::Type.
    int Type = 0, CharBaseID = 0, ControllerID = 0, CharBaseClipID = 0;
    int CareerBaseID = 0, HeroBaseID = 0, HorseBaseID = 0, RideHeroBaseID = 0;
    float scale = 0;
    float CamLFoV = 0, CamLPosX = 0, CamLPosY = 0, CamLPosZ = 0, CamLRotX = 0, CamLRotY = 0, CamLRotZ = 0;
    int CamLFarClip = 0;
    float CamRFoV = 0, CamRPosX = 0, CamRPosY = 0, CamRPosZ = 0, CamRRotX = 0, CamRRotY = 0, CamRRotZ = 0;
    int CamRFarClip = 0;
    int UIShake = 0, UIEffectID = 0;
    // StaticModel and the two bone lists share one length, so index 0 or 1 selects a model
    // together with its two bone names.
    std::vector<int> StaticModel = std::vector<int>(STATIC_MODEL_NUM);
    std::vector<std::string> StaticModelBoneA = std::vector<std::string>(STATIC_MODEL_NUM);
    std::vector<std::string> StaticModelBoneB = std::vector<std::string>(STATIC_MODEL_NUM);
    std::vector<int> SkinModelID = std::vector<int>(SKIN_MODEL_NUM);
    std::vector<int> MountSkinModelID = std::vector<int>(MOUNT_SKIN_MODEL_NUM);

    static void Describe(kavrix::Type<PicDefGameData>& type);
};

// Assets.

struct AssetGameData : DesignDataItem {
    // Both names start empty and are inherited by the rows of each asset table.
    std::string AssetName, BundleName;

    static void Describe(Type<AssetGameData>& type);
};

struct CharBaseGameData : AssetGameData {
    static constexpr int BONE_DEF_NUM = 10;

    float Scale = 0, PosX = 0, PosY = 0, PosZ = 0;
    int RotX = 0, RotY = 0, RotZ = 0, AnimDef = 0, ActionDataID = 0;
    // Sized from the constant, so a new row already has ten empty names and can be indexed from 0
    // to 9.
    std::vector<std::string> Bone = std::vector<std::string>(BONE_DEF_NUM);

    static void Describe(Type<CharBaseGameData>& type);
};

struct SkinModelGameData : AssetGameData {
    int MaterialID = 0;

    static void Describe(Type<SkinModelGameData>& type);
};

struct StaticModelGameData : AssetGameData {
    int MaterialID = 0, rotx = 0, roty = 0, rotz = 0;
    float scale = 0;

    static void Describe(Type<StaticModelGameData>& type);
};

struct MaterialGameData : AssetGameData {
    int MaterialID = 0, shader = 0;

    static void Describe(Type<MaterialGameData>& type);
};

struct EffectGameData : AssetGameData {
    static constexpr int BINDBONE_DEF_NUM = 10;

    float LifeTime = 0, Scale = 0;
    int RotY = 0;
    std::vector<int> bindBones = std::vector<int>(BINDBONE_DEF_NUM);

    // Answers 0 for an index outside the array: -1 and 10 give 0, while 9 gives the last element.
    // The size is checked as well as the constant, because bindBones is public and could have been
    // made shorter. std::ssize is signed, so the comparison with idx stays signed too. Elements
    // start at 0, so a caller cannot tell an unset bone from a bad index.
    int GetBindBone(int idx) const {
        return idx >= 0 && idx < BINDBONE_DEF_NUM && idx < std::ssize(bindBones) ? bindBones[idx] : 0;
    }

    static void Describe(Type<EffectGameData>& type);
};

// `BundleName` names the clip.
struct AudioGameData : AssetGameData {
    static void Describe(Type<AudioGameData>& type);
};

// Quests, rewards and the shop.

struct NPCTalkGameData : DesignDataItem {
    std::string msg;
    // Each number goes with the text of the same digit below: opt2 with opt_text2.
    int opt1 = 0, opt2 = 0, opt3 = 0;
    std::string opt_text1, opt_text2, opt_text3;
    int script = 0;

    static void Describe(Type<NPCTalkGameData>& type);
};

struct HunterSetingGameData : DesignDataItem {
    int compCount = 0, freeCount = 0, refreshConsume = 0, lv5Consume = 0;
    int lv1Rate = 0, lv2Rate = 0, lv3Rate = 0, lv4Rate = 0, lv5Rate = 0;

    static void Describe(Type<HunterSetingGameData>& type);
};

struct HunterGameData : DesignDataItem {
    int questID = 0, starLv = 0, limitTime = 0, expRatio = 0, moneyRatio = 0, diamond = 0;

    static void Describe(Type<HunterGameData>& type);
};

struct QuestGameData : DesignDataItem {
    int questID = 0, questType = 0, name = 0, purpose = 0, info = 0;
    int limitLv = 0, limitReportLv = 0, limitQuest = 0, autoQuest = 0;
    int beginFaction = 0, beginMap = 0, beginNpc = 0, endFaction = 0, endMap = 0, endNpc = 0;
    int limitTime = 0, requireFaction = 0, requireType = 0;
    int requireParam1 = 0, requireParam2 = 0, requireParam3 = 0, requireParam4 = 0;
    // Each reward is a triple of type, ID and number, and all three start at 0. Keep the triples
    // complete when one is added.
    int reward1Type = 0, reward1ID = 0, reward1Num = 0;
    int reward2Type = 0, reward2ID = 0, reward2Num = 0;
    int reward3Type = 0, reward3ID = 0, reward3Num = 0;
    int allowTalk = 0, finishTalk = 0, takeTalkNpcID = 0, takeTalkID = 0, doneTalkNpcID = 0, doneTalkID = 0;

    static void Describe(Type<QuestGameData>& type);
};

// A daily chain of quests.
struct COCGameData : DesignDataItem {
    // The level range includes both ends. With the defaults, 0 and 0, a row matches level 0 alone.
    int maxCount = 0, minLv = 0, maxLv = 0, minQuestID = 0, maxQuestID = 0, resetDay = 0, resetTime = 0;
    int refreshMoney = 0, rewardNeedCount = 0, expBonus = 0, doneGold = 0, doneBonus = 0;
    int reward1Type = 0, reward2Type = 0, reward3Type = 0, reward4Type = 0;
    int reward1Item = 0, reward2Item = 0, reward3Item = 0, reward4Item = 0;
    int reward1Num = 0, reward2Num = 0, reward3Num = 0, reward4Num = 0;

    static void Describe(Type<COCGameData>& type);
};

struct DropData : DesignDataItem {
    static constexpr int kSlots = 21;

    // The three arrays run in parallel: index 4 in each of them describes the same slot, so they
    // have to keep the same length and order. prob is outside the arrays and applies to the row as
    // a whole.
    std::vector<int> type = std::vector<int>(kSlots);
    std::vector<int> item = std::vector<int>(kSlots);
    std::vector<int> count = std::vector<int>(kSlots);
    int prob = 0;

    static void Describe(Type<DropData>& type);
};

struct ExpGameData : DesignDataItem {
    std::vector<int> exp = std::vector<int>(2);

    static void Describe(Type<ExpGameData>& type);
};

struct LevelRewardGameData : DesignDataItem {
    int hunterRate = 0;

    static void Describe(Type<LevelRewardGameData>& type);
};

struct ScriptGameData : DesignDataItem {
    int eventid = 0, param1 = 0, param2 = 0, param3 = 0;

    static void Describe(Type<ScriptGameData>& type);
};

// Counting goes on from 1, so ShopGroup_VIP is 5 and ShopGroup_Activity is 6; inserting a name in
// the middle would shift the later ones away from the numbers in the data. The enum is scoped and
// does not turn into an int by itself, so comparing it with ShopData::group takes a static_cast.
enum class ShopGroup {
    ShopGroup_Recommand = 1,
    ShopGroup_Option,
    ShopGroup_Jewel,
    ShopGroup_Enhance,
    ShopGroup_VIP,
    ShopGroup_Activity,
};

struct ShopData : DesignDataItem {
    // group starts at 0, which is none of the ShopGroup values, so a row without a group falls
    // outside all the named ones.
    int group = 0, group_index = 0, sale_type = 0, sale_id = 0, sale_stack = 0, sale_limit = 0;
    int pay_type = 0, pay_id = 0, pay_cnt = 0, pay_discount = 0, flag = 0, level_start = 0, level_end = 0;
    std::string onshelf, offshelf;
    int activity = 0;
    std::string salelabel;

    static void Describe(Type<ShopData>& type);
};

}  // namespace kavrix
