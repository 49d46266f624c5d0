// The design tables, one class for each file. GameData says which of them are loaded.
#pragma once

#include "content/design/design_data_table.h"

namespace kavrix {

// The table passes itself as the first template argument, which lets the shared base reach
// kTagName of the concrete class without a virtual call. The second argument fixes the row type.
struct InitStringDataPacket : DesignDataTable<InitStringDataPacket, InitStringGameData> {
    static constexpr const char* kTagName = "string";
};

struct QandADataPacket : DesignDataTable<QandADataPacket, QandAGameData> {
    static constexpr const char* kTagName = "qanda";
};

// The UiString tables use the same row type and the same tag. They differ only as classes, which
// keeps a quest text and an item text with the same id in separate tables.
struct UiStringDataPacket : DesignDataTable<UiStringDataPacket, UiStringGameData> {
    static constexpr const char* kTagName = "string";
};

struct UiStringItemDataPacket : DesignDataTable<UiStringItemDataPacket, UiStringGameData> {
    static constexpr const char* kTagName = "string";
};

struct UiStringNpcDataPacket : DesignDataTable<UiStringNpcDataPacket, UiStringGameData> {
    static constexpr const char* kTagName = "string";
};

struct UiStringQuestDataPacket : DesignDataTable<UiStringQuestDataPacket, UiStringGameData> {
    static constexpr const char* kTagName = "string";
};

struct UiStringMagicDataPacket : DesignDataTable<UiStringMagicDataPacket, UiStringGameData> {
    static constexpr const char* kTagName = "string";
};

struct UiStringAchieveDataPacket : DesignDataTable<UiStringAchieveDataPacket, UiStringGameData> {
    static constexpr const char* kTagName = "string";
};

struct UiStringArenaBotDataPacket : DesignDataTable<UiStringArenaBotDataPacket, UiStringGameData> {
    static constexpr const char* kTagName = "string";
};

struct NpcDataPacket : DesignDataTable<NpcDataPacket, NpcGameData> {
    static constexpr const char* kTagName = "npc";
};

struct PicDefDataPacket : DesignDataTable<PicDefDataPacket, PicDefGameData> {
    static constexpr const char* kTagName = "picdef";
};

struct CharBaseDataPacket : DesignDataTable<CharBaseDataPacket, CharBaseGameData> {
    static constexpr const char* kTagName = "charbase";
};

struct SkinModelDataPacket : DesignDataTable<SkinModelDataPacket, SkinModelGameData> {
    static constexpr const char* kTagName = "skinmodel";
};

struct StaticModelPacket : DesignDataTable<StaticModelPacket, StaticModelGameData> {
    static constexpr const char* kTagName = "staticmodel";
};

struct MaterialDataPacket : DesignDataTable<MaterialDataPacket, MaterialGameData> {
    static constexpr const char* kTagName = "material";
};

struct EffectDataPacket : DesignDataTable<EffectDataPacket, EffectGameData> {
    static constexpr const char* kTagName = "effect";
};

struct AudioDataPacket : DesignDataTable<AudioDataPacket, AudioGameData> {
    static constexpr const char* kTagName = "audio";
};

// The tag is story, not a form of the class name, so searching the data for the class name will
// not find these rows.
struct NPCTalkDataPacket : DesignDataTable<NPCTalkDataPacket, NPCTalkGameData> {
    static constexpr const char* kTagName = "story";

    // Returns the talk rows, whatever the name suggests. The list comes back by value, so a caller
    // may sort or trim it without touching the table, but the row objects themselves are shared.
    Rows getQuestDataList() const { return rows(); }
};

struct HunterSetingDataPacket : DesignDataTable<HunterSetingDataPacket, HunterSetingGameData> {
    static constexpr const char* kTagName = "hunterseting";
};

// The rows are HunterGameData, while the similarly named HunterSetingDataPacket holds the
// settings.
struct HunterQuestDataPacket : DesignDataTable<HunterQuestDataPacket, HunterGameData> {
    static constexpr const char* kTagName = "hunterquest";

    Rows getQuestDataList() const { return rows(); }
};

struct QuestDataPacket : DesignDataTable<QuestDataPacket, QuestGameData> {
    static constexpr const char* kTagName = "quest";

    Rows getQuestDataList() const { return rows(); }
    // Gives the text itself, not its number, and an empty string for a quest without a row.
    std::string getQuestPurpose(int nQuestID) const;
};

struct COCDataPacket : DesignDataTable<COCDataPacket, COCGameData> {
    static constexpr const char* kTagName = "coc";

    Rows getCOCDataList() const { return rows(); }
    // The first row whose levels include this one.
    std::shared_ptr<COCGameData> getCOCDataByLv(int nLv) const;

private:
    // Private here, yet still reached through the base class, since a virtual call does not depend
    // on the access of the override.
    void OnInit() override;
};

struct DropDataPacket : DesignDataTable<DropDataPacket, DropData> {
    static constexpr const char* kTagName = "drop";
};

// The tag is level, because the rows are per level; levelreward below is a different table.
struct ExpDataPacket : DesignDataTable<ExpDataPacket, ExpGameData> {
    static constexpr const char* kTagName = "level";
};

struct LevelRewardDataPacket : DesignDataTable<LevelRewardDataPacket, LevelRewardGameData> {
    static constexpr const char* kTagName = "levelreward";

    // 0 for a level without a row.
    int getHunterRate(int level) const;
};

struct ScriptDataPacket : DesignDataTable<ScriptDataPacket, ScriptGameData> {
    static constexpr const char* kTagName = "script";

    // Returns the script rows; the name is the same as in the quest table, but the row type is
    // not.
    Rows getQuestDataList() const { return rows(); }
};

struct ShopDataPacket : DesignDataTable<ShopDataPacket, ShopData> {
    static constexpr const char* kTagName = "shop";

    Rows GetShopDataList() const { return rows(); }
    // Takes the number of the group, so ShopGroup::ShopGroup_VIP has to be cast and arrives as 5.
    // The matching offers keep the order of the table, and a group without offers gives an empty
    // list.
    Rows GetShopGroupData(int ItemGroup) const;
};

}  // namespace kavrix
