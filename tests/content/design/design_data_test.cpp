/*
 * Checks how rows of design XML become typed tables, and how GameData and Lua then answer from
 * them. The early tests fill one table straight from inline rows. Later ones have the test host
 * serve whole tables and go through lookups that join tables by id. A table filled by Load stays
 * current after the call, so a test that joins two tables can ignore the first result.
 */
#include "content/content_hooks.h"
#include "content/design/design_tables.h"
#include "content/design/game_data.h"
#include "content/design/quest_records.h"
#include "content/design/xml_elements.h"
#include "engine/assets/asset_bundle.h"
#include "support/game/content_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DesignData : public ContentTest {
protected:
    // Takes one inline document through ReadRows, Touch and Init, in that order. The local pointer
    // is gone on return, so the reference relies on an owner that those calls leave behind.
    template <class Table>
    static Table& Load(const std::string& rows) {
        const auto table = std::make_shared<Table>();
        table->ReadRows(XmlElements("<table>" + rows + "</table>"));
        table->Touch();
        table->Init();
        return *table;
    }
};

TEST_F(DesignData, RowsAreKeyedByAnIntegerId) {
    // The ALIAS row says that this document writes id as ID and text as T. The row with a
    // lower-case id therefore has no key, and "12a" is no integer, so both are dropped.
    const auto& table = Load<InitStringDataPacket>(R"(<ALIAS id="ID" text="T"/>
        <string ID="12a" T="x"/> <string id="5" T="x"/> <string ID="-3" T=" padded "/>
        <string ID="7" T="first"/> <group><string ID="7" T="second"/></group> <string ID="2" T="0"/>)");

    // Four rows are kept but three ids are listed, in order of first appearance. Id 7 occurs
    // twice, and the later row, nested in a group, is the one GetData returns.
    EXPECT_THAT(table.GetAllIDList(), ElementsAre(-3, 7, 2));
    EXPECT_EQ(table.rows().size(), 4);
    EXPECT_EQ(table.GetMaxID(), 7);
    EXPECT_EQ(table.GetData(7)->text, "second");
    EXPECT_EQ(table.GetData(-3)->text, "padded");
    EXPECT_EQ(table.GetData(2)->text, "");
}

TEST_F(DesignData, FieldsAreReadByTheirType) {
    const auto npc =
        Load<NpcDataPacket>(R"(<flag __name__="boss" __value__="10000"/> <flag __name__="top" __value__="80000000"/>
        <flag __name__="wall" __value__="80000"/> <npc id="1" picResize="1500" level="high" boss="" top="0"/>)")
            .GetData(1);
    EXPECT_EQ(npc->picResize, 1.5f);
    EXPECT_EQ(npc->level, 0);
    // An attribute sets its flag by being there, whatever its value: boss is empty and top is "0",
    // yet both count. Flag values are hexadecimal, so 80000000 is the sign bit, INT_MIN.
    EXPECT_EQ(npc->_Flag_, NpcGameData::CHAROBJ_FLAGEX_BOSS | INT_MIN);

    const auto& quiz = Load<QandADataPacket>(R"(<qanda id="1" astringid="5,6" astringid3="1"/>
        <qanda id="2" astringid0="7" astringid2="9"/> <qanda id="3" astringid="1,x,3,4,5"/>)");
    // A comma list in the plain attribute wins over a numbered one, so astringid3 is ignored here.
    // In the third row, x becomes 0 and the fifth part is dropped, as there are four places.
    EXPECT_THAT(quiz.GetData(1)->astringid, ElementsAre(5, 6, 0, 0));
    EXPECT_THAT(quiz.GetData(2)->astringid, ElementsAre(7, 0, 9, 0));
    EXPECT_THAT(quiz.GetData(3)->astringid, ElementsAre(1, 0, 3, 4));
}

TEST_F(DesignData, ValuesOfTheOtherTypesConvert) {
    const auto parsed = []<class T>(std::string_view text, T value) {
        // The value passed in is also the fallback: 4000000000 does not fit an int, so the 5 comes
        // back. An unsigned byte wraps instead, 257 - 256 = 1.
        DesignDataManager::ParseStringValue(TypeOf<T>(), text, &value);
        return value;
    };
    EXPECT_EQ(parsed("2", false), true);
    EXPECT_EQ(parsed("257", std::uint8_t{}), 1);
    EXPECT_EQ(parsed("4000000000", 0u), 4000000000u);
    EXPECT_EQ(parsed("4000000000", 5), 5);
    EXPECT_EQ(parsed("-4000000000", std::int64_t{}), -4000000000);
    EXPECT_EQ(parsed("255128064", Color()), (Color{1, 128 / 255.f, 64 / 255.f, 1}));
}

TEST_F(DesignData, InitTablesAreAllUsableOrNone) {
    const std::pair<std::string, std::string> texts{"InitDesigonData/basicstring.xml",
                                                    R"(<t><string id="1" text="one\ntwo"/></t>)"};
    AddResources({texts});
    EXPECT_FALSE(GameData::Instance().LoadBasicDesignDataFromXML());
    ExpectError("InitDesigonData/qanda");
    // Text 1 could be read, but the missing qanda table fails the whole load, so its rows are
    // withheld too.
    EXPECT_EQ(GameData::GetBasicUIText(1), "");

    RestartEngine();
    AddResources({{"InitDesigonData/qanda.xml", R"(<t><qanda id="4" npc="2"/></t>)"}});
    EXPECT_TRUE(GameData::Instance().LoadBasicDesignDataFromXML());
    EXPECT_EQ(GameData::GetBasicUIText(1), "one\ntwo");
    EXPECT_EQ(GameData::GetQandAData(4)->npc, 2);
}

TEST_F(DesignData, TablesComeFromTheHostOneForEachCall) {
    Serve(
        {{"design/UiStringDataPacket.xml", R"(<t><string id="37" text="防禦"/><string id="302" explain="mage"/></t>)"},
         {"design/UiStringNpcDataPacket.xml", R"(<t><string id="8" text="Smith"/></t>)"},
         {"design/NpcDataPacket.xml", R"(<t><npc id="1" stringid="8"/><npc id="2" stringid="9"/></t>)"},
         {"design/CharBaseDataPacket.xml", R"(<t><charbase id="3" AssetName="hero" Bone="hip,0,head"/></t>)"}});
    // Row 14 is the template of the progress text that ends as "18 of 18".
    Load<InitStringDataPacket>(R"(<string id="14" text="{0} of {1}"/>)");
    std::vector<std::string> shown;
    ContentHooks::Instance().setBarText = [&](const std::string& bar, const std::string&) { shown.push_back(bar); };
    EXPECT_EQ(GameData::GetUIText(37), "");

    LoadDesignTables();
    ReloadManifest();

    EXPECT_EQ(shown.size(), 18);
    EXPECT_EQ(shown.back(), "18 of 18");
    EXPECT_EQ(GameData::GetAttributeText(PropertyType::PROP_Defence), "防禦");
    EXPECT_EQ(GameData::GetAttributeTextByID(9), "防禦");
    EXPECT_EQ(GameData::GetAttributeTextByID(19), "");
    EXPECT_EQ(GameData::GetCareerExplain(2), "mage");
    EXPECT_EQ(GameData::GetNpcName(1), "Smith");
    // Npc 2 has a row, but its stringid 9 leads to no text, and a broken join gives an empty name.
    EXPECT_EQ(GameData::GetNpcName(2), "");
    EXPECT_EQ(Lua("return GameData.Instance:GetUIText(37) .. GameData.GetUINPCText(8)").text(), "防禦Smith");
    EXPECT_EQ(
        Lua("local row = GameData.Instance:GetResDataCharBase(3) return row.id .. row.AssetName .. row.Bone[2]").text(),
        "3herohead");
    EXPECT_TRUE(Lua("return GameData.Instance:GetDropData(1)").IsNil());
}

TEST_F(DesignData, ABadTableIsNamedAndGivesNothing) {
    // The file name selects the table class, so the first asset fails on its name. The second
    // names a real class but never closes its npc element.
    const auto bundle = MakeBundle({{"NoSuchPacket.table.xml", "<t/>"}, {"NpcDataPacket.table.xml", "<t><npc></t>"}});

    EXPECT_FALSE(bundle->LoadAsset("NoSuchPacket"));
    ExpectError("is not the class of a design table");
    EXPECT_FALSE(bundle->LoadAsset("NpcDataPacket"));
    ExpectError("not well-formed");
}

TEST_F(DesignData, QuestAndShopTablesAnswerTheirQueries) {
    const auto& chains =
        Load<COCDataPacket>(R"(<coc id="9" minLv="1" maxLv="20"/><coc id="1" minLv="20" maxLv="30"/>)");
    // Level 20 lies in both ranges. The first row in document order wins, which is 9 and not the
    // lower id.
    EXPECT_EQ(chains.getCOCDataByLv(20)->id, 9);
    EXPECT_EQ(chains.getCOCDataByLv(31), nullptr);

    const auto& shop =
        Load<ShopDataPacket>(R"(<shop id="1" group="2"/><shop id="2" group="3"/><shop id="3" group="2"/>)");
    EXPECT_EQ(shop.GetShopGroupData(2).back()->id, 3);
    EXPECT_THAT(shop.GetShopGroupData(6), IsEmpty());

    Load<UiStringQuestDataPacket>(R"(<string id="50" text="Find the cat"/>)");
    EXPECT_EQ(Load<QuestDataPacket>(R"(<quest id="4" purpose="50" endNpc="6"/>)").getQuestPurpose(4), "Find the cat");
    EXPECT_EQ(QuestData(4, QuestModuleType::Quest).GetReplyNpcID(), 6);
    // The module type selects the table to search. Quest 4 was loaded as a plain quest, so the
    // transport lookup finds no row and gives 0.
    EXPECT_EQ(QuestData(4, QuestModuleType::TransportQuest).GetReplyNpcID(), 0);
    EXPECT_EQ(QuestData(5, QuestModuleType::Quest).GetNameTextID(), 0);
}

TEST_F(DesignData, ScriptsBuildTablesOfTheirOwn) {
    // Rows are built from the inside out, with AddData before ReadDone at both levels. The lists
    // count from 0, unlike Lua's own tables.
    EXPECT_EQ(Lua(R"(local item, row, all = DesignItemLua.New(), DesignDataLua.New(), DesignLuaTable.New()
                     item.itemKey = "hp"
                     row:AddData(item) row:ReadDone()
                     all:AddData(row) all:ReadDone()
                     return all.DataList[0].itemPairList[0].itemKey)")
                  .text(),
              "hp");
}

}  // namespace
}  // namespace kavrix::test
