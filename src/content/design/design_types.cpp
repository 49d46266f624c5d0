/*
 * Registers the row, table and manager classes of the design data with the TypeRegistry, and ties
 * files ending in ".table.xml" to the table classes. Loading leans on that registration:
 * DecodeTable turns a file's name into a class, creates an object of it and lets the object read
 * its rows from the parsed XML. RegisterDesignTypes is the way in, and it adds the importer after
 * the classes, so that the lookup by name has something to find.
 */
#include "content/design/design_types.h"

#include "content/design/design_lua_table.h"
#include "content/design/design_tables.h"
#include "content/design/game_data.h"
#include "content/design/xml_elements.h"
#include "engine/assets/asset_importers.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Extending IDesignDataSingleton is what lets DecodeTable accept the class, since its IsA check
// refuses one without that base. The name has to equal the file name in front of ".table.xml", or
// the lookup misses.
template <class Table>
void AddTable(TypeRegistry& types, const char* name) {
    types.Add<Table>(name, [](Type<Table>& type) { type.template Extends<IDesignDataSingleton>().NativeOnly(); });
}

void RegisterRows(TypeRegistry& types) {
    types.Add<DesignDataItem>("Game.Core.Form.DesignDataItem")
        .Add<InitStringGameData>("InitStringGameData")
        .Add<UiStringGameData>("UiStringGameData")
        .Add<QandAGameData>("QandAGameData")
        .Add<NpcGameData>("NpcGameData")
        .Add<PicDefGameData>("PicDefGameData")
        .Add<AssetGameData>("AssetGameData")
        .Add<CharBaseGameData>("CharBaseGameData")
        .Add<SkinModelGameData>("SkinModelGameData")
        .Add<StaticModelGameData>("StaticModelGameData")
        .Add<MaterialGameData>("MaterialGameData")
        .Add<EffectGameData>("EffectGameData")
        .Add<AudioGameData>("AudioGameData")
        .Add<NPCTalkGameData>("NPCTalkGameData")
        .Add<HunterSetingGameData>("HunterSetingGameData")
        .Add<HunterGameData>("HunterGameData")
        .Add<QuestGameData>("QuestGameData")
        .Add<COCGameData>("COCGameData")
        .Add<DropData>("DropData")
        .Add<ExpGameData>("ExpGameData")
        .Add<LevelRewardGameData>("LevelRewardGameData")
        .Add<ScriptGameData>("ScriptGameData")
        .Add<ShopData>("ShopData");
}

void RegisterTables(TypeRegistry& types) {
    // The base is described before the tables that extend it. A table class that is not registered
    // makes its file fail with a LoadError.
    types.Add<IDesignDataSingleton>("Game.Core.Form.IDesignDataSingleton");
    AddTable<InitStringDataPacket>(types, "InitStringDataPacket");
    AddTable<QandADataPacket>(types, "QandADataPacket");
    AddTable<UiStringDataPacket>(types, "UiStringDataPacket");
    AddTable<UiStringItemDataPacket>(types, "UiStringItemDataPacket");
    AddTable<UiStringNpcDataPacket>(types, "UiStringNpcDataPacket");
    AddTable<UiStringQuestDataPacket>(types, "UiStringQuestDataPacket");
    AddTable<UiStringMagicDataPacket>(types, "UiStringMagicDataPacket");
    AddTable<UiStringAchieveDataPacket>(types, "UiStringAchieveDataPacket");
    AddTable<UiStringArenaBotDataPacket>(types, "UiStringArenaBotDataPacket");
    AddTable<NpcDataPacket>(types, "NpcDataPacket");
    AddTable<PicDefDataPacket>(types, "PicDefDataPacket");
    AddTable<CharBaseDataPacket>(types, "CharBaseDataPacket");
    AddTable<SkinModelDataPacket>(types, "SkinModelDataPacket");
    AddTable<StaticModelPacket>(types, "StaticModelPacket");
    AddTable<MaterialDataPacket>(types, "MaterialDataPacket");
    AddTable<EffectDataPacket>(types, "EffectDataPacket");
    AddTable<AudioDataPacket>(types, "AudioDataPacket");
    AddTable<NPCTalkDataPacket>(types, "NPCTalkDataPacket");
    AddTable<HunterSetingDataPacket>(types, "HunterSetingDataPacket");
    AddTable<HunterQuestDataPacket>(types, "HunterQuestDataPacket");
    AddTable<QuestDataPacket>(types, "QuestDataPacket");
    AddTable<COCDataPacket>(types, "COCDataPacket");
    AddTable<DropDataPacket>(types, "DropDataPacket");
    AddTable<ExpDataPacket>(types, "ExpDataPacket");
    AddTable<LevelRewardDataPacket>(types, "LevelRewardDataPacket");
    AddTable<ScriptDataPacket>(types, "ScriptDataPacket");
    AddTable<ShopDataPacket>(types, "ShopDataPacket");
}

// "NpcDataPacket.table.xml" is a table of the class NpcDataPacket.
AssetImporters::Finish DecodeTable(AssetFile& xml) {
    // The XML is parsed here, while DecodeTable runs; the class lookup and the reading of rows
    // wait until the returned function is called. The shared pointer keeps the parsed document
    // alive for as long as that function exists.
    return [document = std::make_shared<XmlElements>(AsText(xml.bytes))](const AssetFile& file, AssetResolver&) {
        const ClassInfo* tableClass = FindClass(file.name);
        // An unknown name gives null, so that is tested before IsA is called. An unknown name and
        // a class of another kind end in the same LoadError.
        if (!tableClass || !tableClass->IsA(ClassOf<IDesignDataSingleton>())) {
            throw LoadError(file.name + " is not the class of a design table");
        }
        // The static cast checks nothing at run time; the IsA test above is what makes it valid.
        const auto table = std::static_pointer_cast<IDesignDataSingleton>(std::shared_ptr(tableClass->Create()));
        table->ReadRows(*document);
        return AssetList{table};
    };
}

}  // namespace

void RegisterDesignTypes(TypeRegistry& types) {
    RegisterRows(types);
    RegisterTables(types);
    types.Add<DesignDataManager>("Game.Core.Form.DesignDataManager")
        .Add<GameData>("GameData")
        .Add<DesignItemLua>("DesignItemLua")
        .Add<DesignDataLua>("DesignDataLua")
        .Add<DesignLuaTable>("DesignLuaTable");
    AssetImporters::Add(".table.xml", DecodeTable);
}

}  // namespace kavrix
