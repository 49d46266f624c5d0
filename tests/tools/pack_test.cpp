/*
 * Packs small sets of sources and checks the bundles, lists and app files that come out. Some
 * tests call the packer in memory and read its result back with the engine's own bundle reader;
 * the others run the finished program through the fixture, which writes the source folders, starts
 * it in the temporary folder and splits what it printed into errors and warnings. Those tests may
 * run the program several times, and the output of one run stays on disk as the starting point of
 * the next.
 */
#include <sys/wait.h>

#include <pugixml.hpp>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "pack/packer.h"
#include "support/engine_test.h"
#include "support/locations.h"

namespace kavrix::test {
namespace {

using namespace pack;
using testing::ElementsAre;
using testing::HasSubstr;

// The address has no slash at its end, and the tests below expect one in what is packed. PORT is
// the value for "${PORT}" in the sources.
const PackOptions kOptions{"https://example.org/game", {{"PORT", "7001"}}};

class PackTest : public EngineTest {
protected:
    // Runs the program on the folders "a" and "b"; answers what it complained of, or "" when it succeeded. What it
    // warned of is in `warnings`.
    std::string RunProgram(const FileSet& a, const FileSet& b = {}, const std::string& app = "out/app") {
        // Both folders are written even when `b` is empty, because the command names both. `b`
        // comes last, so its files win over those of `a`.
        WriteFolder(temp / "a", a);
        WriteFolder(temp / "b", b);
        // The command changes into the temporary folder first, so "a", "b", "out" and "errors" are
        // all relative to it.
        const std::string command = "cd '" + temp.path().string() + "' && '" +
                                    (ProgramDirectory() / "kavrix-pack").string() + "' --base http://h/ --app " + app +
                                    " --host out/host a b 2>errors";
        const int status = std::system(command.c_str());
        std::string errors;
        warnings.clear();
        for (const std::string& line : Split(ReadFileText(temp / "errors").value(), '\n')) {
            // A warning is kept apart because it must not count as a failure: a run that only
            // warns still answers "" and has to exit with 0.
            if (line.starts_with("kavrix-pack: warning: ")) {
                warnings.push_back(line);
            } else if (!line.empty()) {
                errors += line + '\n';
            }
        }
        // Ties the exit code to the text: 1 with at least one complaint, 0 without. A failure that
        // says nothing is caught here, as is a death by a signal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (errors.empty() ? 0 : 1)) << errors;
        return errors;
    }
    // The paths begin with "app/" or "host/", as both folders lie in "out".
    FileSet Output() { return ReadFolders(std::array{temp / "out"}); }

    std::vector<std::string> warnings;
};

// Bundle names are in lower case: "FX/fx_Fire.bundle" becomes "fx/fx_fire" and holds its files by
// their path inside the folder, while the lone "decal/Burn.txt" becomes a bundle "decal/burn". The
// reference to uitexture stands in the meta file of Burn.txt, so fx_fire reaches it only through
// decal/burn. "icon:looks.like.one" has the form of a reference, but no source here makes such a
// bundle, and it adds no dependency.
TEST_F(PackTest, BundlesFollowTheFoldersAndDependenciesTheReferences) {
    const auto packed = Pack(
        {
            {"bundles/FX/fx_Fire.bundle/deep/hit.asset.json",
             R"({"a": ["Decal/Burn:burn.txt#x", "icon:looks.like.one"]})"},
            {"bundles/decal/Burn.txt", ""},
            {"bundles/decal/Burn.txt.meta.json", R"({"b": "uitexture:t.txt"})"},
            {"bundles/uitexture.bundle/t.txt", ""},
            {"design/NpcTable.xml", "<npcs/>"},
        },
        kOptions);
    const auto open = [&](const std::string& name) {
        return AssetBundle::LoadFromMemory(ToBytes(packed.Bundle(name)));
    };
    const auto manifest = open("Android")->LoadAsset<AssetBundleManifest>("AssetBundleManifest");

    EXPECT_THAT(manifest->GetAllDependencies("fx/fx_fire"), ElementsAre("decal/burn", "uitexture"));
    EXPECT_THAT(open("fx/fx_fire")->GetAllAssetNames(), ElementsAre("deep/hit.asset.json"));
    EXPECT_TRUE(open("design")->Contains("NpcTable"));
    // No source mentions this bundle; it has to be in the manifest all the same.
    EXPECT_TRUE(manifest->Contains("scene/scene_navi"));
    // The manifest's hash and the size in FileSize.txt must both describe the bytes that are
    // served. A bundle "design" of 120 bytes needs the entry "design:120,".
    for (const std::string& name : manifest->GetAllAssetBundles()) {
        const std::string& bytes = packed.Bundle(name);
        EXPECT_EQ(manifest->GetAssetBundleHash(name), Hash128::Of(AsBytes(bytes)));
        EXPECT_THAT(packed.host.at("Android/FileSize.txt"), HasSubstr(name + ':' + std::to_string(bytes.size()) + ','));
    }
}

TEST_F(PackTest, EveryAddressOfTheHostListLeadsToAFile) {
    const auto packed = Pack({{"host/ServerList.xml", R"(<server port="${PORT}"/>)"}}, kOptions);
    pugi::xml_document list;
    ASSERT_TRUE(list.load_string(packed.host.at("PatchHostList.xml").c_str()));
    // Takes every attribute of every Patch element, whatever its name, so the count below guards
    // against a list that lost its addresses and would pass the loop unchecked.
    const auto addresses = list.select_nodes("//Patch/@*");
    EXPECT_EQ(addresses.size(), 7u);
    for (const auto& address : addresses) {
        const std::string path(WithoutPrefix(address.attribute().value(), "https://example.org/game/"));
        // An empty path is the base address itself, which is no file.
        EXPECT_TRUE(path.empty() || packed.host.contains(path)) << path;
    }
    EXPECT_EQ(packed.host.at("ServerList.xml"), R"(<server port="7001"/>)");
    EXPECT_THAT(packed.app.at("Resources/_projSettings.ini"), HasSubstr("PatchHost=https://example.org/game/\n"));
    EXPECT_THROW(Pack({}, {"file:///tmp/"}), std::invalid_argument);
}

TEST_F(PackTest, AChangedScriptChangesOnlyItsBundleAndTheLists) {
    FileSet sources{{"scripts/Logic/Game.lua", "return 1"}, {"bundles/icon.bundle/a.txt", "a"}};
    const auto before = Pack(sources, kOptions);
    sources["scripts/Logic/Game.lua"] = "return 2";
    const auto after = Pack(sources, kOptions);

    std::vector<std::string> changed;
    // `at` throws for a path that the first packing did not have, so a new file fails the test
    // too.
    for (const auto& [path, bytes] : after.host) {
        if (bytes != before.host.at(path)) changed.push_back(path);
    }
    EXPECT_THAT(changed, ElementsAre("Android/Android", "Android/FileSize.txt", "Android/unload"));
    EXPECT_EQ(after.app, before.app);
    // The date and time of the first entry, which would otherwise be those of the packing.
    EXPECT_EQ(after.Bundle("icon").substr(10, 4), std::string("\0\0\x21\0", 4));
}

TEST_F(PackTest, TheProgramLaysFoldersOverEachOtherAndRemovesOnlyItsOwnLeftovers) {
    const FileSet sources{{"app/Resources/a.txt", "below"}, {"scripts/Main.lua", "return"}};
    ASSERT_EQ(RunProgram(sources), "");
    // A file that the program did not write. It is part of `first`, so the last comparison also
    // proves that it outlived both later runs.
    temp.Write("out/host/mine.txt", "kept");
    const FileSet first = Output();

    ASSERT_EQ(RunProgram(sources, {{"app/Resources/a.txt", "above"}, {"bundles/fx/old.txt", ""}}), "");
    EXPECT_EQ(Output().at("app/Resources/a.txt"), "above");
    EXPECT_TRUE(Output().contains("host/Android/fx/old"));

    // Without the upper folder, "below" has to come back and the bundle fx/old has to go.
    ASSERT_EQ(RunProgram(sources), "");
    EXPECT_EQ(Output(), first);
    // An app folder inside the source folder "a" is refused.
    EXPECT_THAT(RunProgram(sources, {}, "a/app"), HasSubstr("overlap"));
}

TEST_F(PackTest, ATableThatTheClientNeverLoadsIsPackedWithAWarningThatNamesIt) {
    ASSERT_EQ(RunProgram(
                  {{"design/AudioDataPacket.xml", "<t/>"}, {"design/QuestDataPacket.xml", "<t><quest id=\"1\"/></t>"}}),
              "");
    // Exactly one warning: the audio table must cause none.
    EXPECT_THAT(warnings,
                ElementsAre(testing::AllOf(HasSubstr("design/QuestDataPacket.xml"), HasSubstr("never loads"))));
    EXPECT_TRUE(Output().contains("host/Android/design"));
}

TEST_F(PackTest, ABadSourceIsNamedWithItsFileAndFieldAndNothingIsWritten) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"bundles/a.prefab.json", "{\n,", "line 2"},
        {"bundles/a.bundle/b.prefab.json", R"({"transform": {"localScale": "big"}})", "localScale"},
        {"app/Scenes/Start.scene.json", R"({"objects": [{"prefab": "gone.prefab.json"}]})", "gone.prefab.json"},
        {"app/Resources/a.asset.json", R"({"type": "Nonesuch"})", "Nonesuch"},
        {"app/Resources/a.psd", "", "extension"},
        {"app/Resources/a.png.meta.json", "{}", "no file"},
        {"bundles/a,b.txt", "", "name"},
        {"bundles/scene.txt", "", "folder"},
        {"scripts/a.lua", "\nif then", "line 2"},
        {"host/ServerList.xml", "<a>\n\n</b>", "line 3"},
        {"host/a.txt", "${WHO}", "WHO"},
        {"pack.json", R"({"builtIn": ["nothing"]})", "builtIn"},
        {"pack.json", R"({"minimumVersion": "1.2"})", "minimumVersion"},
        {"design/Nonesuch.xml", "<t/>", "design table"},
        {"script/a.lua", "", "belong"},
    };
    for (const auto& [path, content, field] : cases) {
        EXPECT_THAT(RunProgram({{path, content}}), testing::AllOf(HasSubstr(path), HasSubstr(field)));
    }
    // Checked after all the cases, which share one temporary folder: a single one that wrote
    // output would leave "out" behind.
    EXPECT_FALSE(std::filesystem::exists(temp / "out"));
}

}  // namespace
}  // namespace kavrix::test
