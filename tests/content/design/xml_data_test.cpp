/*
 * Exercises a store that reads an XML file in small steps and answers by slash-separated paths
 * such as root/a/x. A store is built on a file name, stepped with IsReadyQuantum until it reports
 * ready, then read or changed, and saved with WriteXML. The last two tests reach stores by other
 * ways: one shared for each text asset, and the build information among the resources.
 */
#include "content/design/vq_build_info.h"
#include "content/design/xml_data_mgr.h"
#include "engine/assets/text_asset.h"
#include "engine/base/files.h"
#include "support/engine_test.h"
#include "support/served_content.h"

namespace kavrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Optional;

class XmlStore : public EngineTest {
protected:
    // The quantum of 1000 is ample for these small documents, so one call finishes them. Its
    // result is ignored because a test also passes a file that does not exist.
    static XMLData Read(const std::filesystem::path& file) {
        XMLData store(file.string());
        store.IsReadyQuantum(1000);
        return store;
    }
    XMLData Parse(std::string_view text) { return Read(temp.Write("store.xml", text)); }
};

TEST_F(XmlStore, AnswersByPath) {
    const XMLData store = Parse(
        "<root><a><x>deep</x></a>\n  <ab><x/></ab><n>1</n><n>two</n>"
        "<b y='3' x='2'/><v>1\t 2.5</v></root>");

    EXPECT_EQ(store.readString("root/a/x"), "deep");
    EXPECT_EQ(store.readInt("root/n"), 1);
    EXPECT_EQ(store.readInt("root/a/x", 7), 7);
    EXPECT_THAT(store.readStrings("root/n"), Optional(ElementsAre("1", "two")));
    EXPECT_THAT(store.readInts("root/none"), Optional(ElementsAre()));
    // The value has two numbers, parted by a tab and a space, so z and w keep the 9 of the
    // default.
    EXPECT_EQ(store.readVector4("root/v", {9, 9, 9, 9}), (Vector4{1, 2.5f, 9, 9}));
    EXPECT_EQ(store.GetStrAttribute("root/b", "x"), "2");
    EXPECT_THAT(store.GetAllAttrName("root/b"), Optional(ElementsAre("x", "y")));
    // The sibling ab shares the prefix "root/a" and has an x of its own, which must not be listed
    // here.
    EXPECT_THAT(store.GetNextLVTagName("root/a"), Optional(ElementsAre("root/a/x")));
}

TEST_F(XmlStore, ReadsOneTagAtATime) {
    XMLData store(temp.Write("store.xml", "<root><__STC>6</__STC><a>1</a><b/></root>").string());

    EXPECT_FALSE(store.IsReadyQuantum(3));
    EXPECT_EQ(store.fProg, 0);
    EXPECT_FALSE(store.IsReadyQuantum(1));
    EXPECT_EQ(store.fProg, 0.5f);
    // Until the store is ready, a read gives its default and a write is turned down, even for tags
    // already passed.
    EXPECT_EQ(store.readInt("root/a", -1), -1);
    EXPECT_EQ(store.SetStrData("root/a", "2"), XMLData::kNotReady);
    EXPECT_THAT(Logged(), Contains("[Err] XMLData is Not Ready !!"));
    EXPECT_TRUE(store.IsReadyQuantum(100));
    EXPECT_EQ(store.readInt("root/a"), 1);
}

TEST_F(XmlStore, KeepsWhatCameBeforeASyntaxError) {
    EXPECT_EQ(Parse("<root><a>1</a><b></c></root>").readInt("root/a"), 1);
    ExpectError("[XData] fileName = ");
}

TEST_F(XmlStore, WritesEachPathUnderItsOwnParent) {
    XMLData store = Read(temp / "new.xml");
    ExpectError("[XData] File Not Exist: ");
    EXPECT_EQ(store.WriteXML(), XMLData::kRefused);

    // The paths are picked to upset a writer that goes by sorted text: '-' sorts before '/', so
    // root/a-b falls between root/a and its child root/a/x. The parent root/unstored is never set
    // and has to be made on the way.
    for (const char* path :
         {"root", "root/a", "root/a-b", "root/a/x", "root/unstored/y", "root/gone/z", "root/goner"}) {
        EXPECT_EQ(store.SetStrData(path, path == std::string("root") ? "" : "<&>"), XMLData::kDone);
    }
    store.SetStrAttribute("root/a", "k", "\"v\"");
    // Takes root/gone/z along with it but must leave root/goner, which merely starts with the same
    // letters.
    store.DelTag("root/gone");
    EXPECT_EQ(store.SetStrData("root/a/x/deep", ""), XMLData::kRefused);
    EXPECT_EQ(store.DelTag("root/a/x/deep"), XMLData::kTooDeepToDelete);
    ASSERT_EQ(store.WriteXML(), XMLData::kDone);

    const XMLData again = Read(temp / "new.xml");
    EXPECT_THAT(again.GetAllTagName(),
                Optional(ElementsAre("root", "root/__STC", "root/__time", "root/__unityproj", "root/a", "root/a-b",
                                     "root/a/x", "root/goner", "root/unstored", "root/unstored/y")));
    EXPECT_EQ(again.readString("root/a"), "<&>");
    EXPECT_EQ(again.GetStrAttribute("root/a", "k"), "\"v\"");
    EXPECT_EQ(again.readInt("root/__STC"), 9);
}

TEST_F(XmlStore, NeverReplacesItsFileWithOneThatCannotBeRead) {
    // The first path holds a name that XML does not allow, and the second would need another root
    // element. Both are turned down by WriteXML before the file is touched.
    for (const char* path : {"root/no name", "elsewhere/a"}) {
        XMLData store = Parse("<root/>");
        store.SetStrData(path, "1");
        EXPECT_EQ(store.WriteXML(), XMLData::kRefused);
        EXPECT_EQ(TakeErrors().size(), 1);
        EXPECT_EQ(ReadFileText(temp / "store.xml"), "<root/>");
    }
}

TEST_F(XmlStore, OfATextAssetIsSharedAndReadOnly) {
    const TextAsset asset(ToBytes("<root/>"));
    XMLDataMgr& stores = XMLDataMgr::Instance();
    const auto store = stores.GetXMLData(&asset);

    EXPECT_EQ(stores.GetXMLData(&asset), store);
    EXPECT_EQ(store->SetStrData("root", "1"), XMLData::kReadOnly);
    stores.Purge(&asset);
    EXPECT_NE(stores.GetXMLData(&asset), store);
}

TEST_F(XmlStore, HoldsTheBuildInformation) {
    EXPECT_EQ(VqBuildInfo::BuildID(), "");
    // The lookup above ran without the file, so the engine starts afresh before the next one.
    RestartEngine();
    AddResources({{"_buildInfo.xml",
                   "<root><__android><build_version>1.2.3</build_version>"
                   "<build_version_number>45</build_version_number></__android></root>"}});
    EXPECT_EQ(VqBuildInfo::BuildID(), "ver:1.2.3");
    EXPECT_EQ(VqBuildInfo::VersionNumber(), 45);
}

}  // namespace
}  // namespace kavrix::test
