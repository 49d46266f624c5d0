/*
 * Packs small sets of files into bundles and checks how their assets are found, shared, linked,
 * released and refused. Tests load at once or through Await and often compare pointers, since a
 * repeated load must give the same object. A file that fails gives null and a logged error, which
 * TakeErrors hands over, while an archive that cannot be opened throws. The last two tests damage
 * bytes at random, before or after packing.
 */
#include "engine/assets/asset_bundle.h"

#include <random>

#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/zip_archive.h"
#include "engine/scene/prefab.h"
#include "pack/bundle_writer.h"
#include "sample_assets.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;

// Five files give six assets: the prefab, the sheet with its pieces body and head, the text and
// the link. The sidecar is no asset itself, so only four names are listed. The text begins with a
// UTF-8 byte order mark that must not reach the loaded string.
const FileSet kHero = {
    {"models/Hero.prefab.json", R"({"components": [{"type": "Test.LinkUser", "target": "models/Hero.sheet#head"}]})"},
    {"models/Hero.sheet", "pixels"},
    {"models/Hero.sheet.meta.json", R"({"pieces": ["body", "head"]})"},
    {"models/Hero.txt", "\xEF\xBB\xBFstory"},
    {"filelist.asset.json", R"({"type": "Test.Link", "count": 3})"},
};

std::shared_ptr<AssetBundle> OpenDependent(const BundleIndex& index, const FileSet& files) {
    return AssetBundle::LoadFromMemory(ToBytes(pack::WriteBundle(index, files)));
}

TEST_F(AssetsTest, AssetsAreFoundByNameAndTypeAndThenShared) {
    const auto bundle = MakeBundle(kHero);
    const auto text = bundle->LoadAsset<TextAsset>("Hero");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->name(), "Hero");
    EXPECT_EQ(text->text(), "story");
    for (const char* name : {"hero", "HERO.txt", "models/Hero", "models/hero.txt"}) {
        EXPECT_EQ(bundle->LoadAsset<TextAsset>(name), text) << name;
    }
    // A part of a name, a wrong folder or a sidecar does not match. The name filelist does exist,
    // but its asset is a Link and so is not given as a TextAsset.
    for (const char* name : {"", "Her", "other/Hero", ".bundle.json", "Hero.sheet.meta.json", "filelist"}) {
        EXPECT_FALSE(bundle->LoadAsset<TextAsset>(name)) << name;
    }
    EXPECT_EQ(bundle->LoadAsset<Link>("filelist.asset")->count, 3);
    // Several files answer to Hero, so the type decides; among the pieces the first in the sidecar
    // wins.
    EXPECT_EQ(bundle->LoadAsset<Piece>("Hero")->name(), "body");

    const auto prefab = bundle->LoadAsset<Prefab>("Hero");
    EXPECT_EQ(bundle->LoadAsset("Hero", &ClassOf<GameObject>()), prefab);
    // The reference ends in #head, the second piece, hence index 1. The instance must point at the
    // shared piece itself.
    EXPECT_EQ(Instantiate(*prefab).GetComponent<LinkUser>()->target,
              bundle->LoadAssetWithSubAssets("Hero", &ClassOf<Piece>()).at(1));
    EXPECT_EQ(bundle->GetAllAssetNames().size(), 4u);
    EXPECT_EQ(Await(bundle->LoadAllAssetsAsync())->allAssets().size(), 6u);
}

TEST_F(AssetsTest, ALoadOverFramesDecodesAllThatItRefersToOffTheFrame) {
    AddResources({{"Far/away.sheet", "pixels"}});
    const auto shared = MakeBundle({{"middle.asset.json", LinkTo("builtin:far/away.sheet")}}, "shared");
    const auto bundle = MakeBundle({{"near.asset.json", LinkTo("shared:middle.asset.json")}});

    // This request is never awaited: it has to be done once the second one is, with the same
    // object.
    const auto twin = bundle->LoadAssetAsync("near");
    const auto near = Await(bundle->LoadAssetAsync("near", &ClassOf<Link>()))->assetAs<Link>();
    ASSERT_TRUE(near);
    EXPECT_EQ(twin->asset(), near);
    // The chain has already brought this sheet in, so decodedOn still tells which thread ran the
    // importer then.
    const auto sheet = Resources::Load<Sheet>("Far/away");
    EXPECT_EQ(dynamic_cast<Link&>(*near->target).target, sheet);
    EXPECT_NE(sheet->decodedOn, std::this_thread::get_id());
    EXPECT_FALSE(Await(bundle->LoadAssetAsync("missing"))->asset());
}

TEST_F(AssetsTest, ALoadAtOnceMayOvertakeOneOverFrames) {
    const auto bundle = MakeBundle(kHero);
    const auto request = bundle->LoadAssetAsync("Hero", &ClassOf<Sheet>());
    const auto sheet = bundle->LoadAsset<Sheet>("Hero");
    EXPECT_EQ(Await(request)->asset(), sheet);
}

// With false, the prefab lives on and the pending load still finishes without an error. With true,
// the prefab is destroyed and the pending load ends with null and an error. Either way the bundle
// gives out nothing new.
TEST_F(AssetsTest, UnloadingKeepsOrDestroysWhatWasTaken) {
    for (const bool withAssets : {false, true}) {
        const auto bundle = MakeBundle(kHero);
        const auto prefab = bundle->LoadAsset<Prefab>("Hero");
        const auto pending = bundle->LoadAssetAsync("filelist");
        bundle->Unload(withAssets);

        EXPECT_EQ(prefab->alive(), !withAssets);
        EXPECT_EQ(Await(pending)->asset() != nullptr, !withAssets);
        EXPECT_EQ(pending->error().empty(), !withAssets);
        EXPECT_FALSE(bundle->LoadAsset("Hero"));
        EXPECT_FALSE(Await(bundle->LoadAssetAsync("Hero"))->asset());
    }
}

// The dependencies form a circle, as middle also names top. Each handle but top's is given up
// before the first load, and top must still reach the text in low.
TEST_F(AssetsTest, AnOpenBundleKeepsWhatItRefersToReadableAndThenLetsGo) {
    const auto top = OpenDependent({"top", {"middle"}}, {{"a.asset.json", LinkTo("middle:b.asset.json")}});
    auto middle = OpenDependent({"middle", {"top", "low"}}, {{"b.asset.json", LinkTo("low:c.txt")}});
    MakeBundle({{"c.txt", "deep"}}, "low")->Unload(false);
    middle.reset();

    // A strong pointer would keep the text alive by itself and spoil the last check.
    const std::weak_ptr deep = dynamic_cast<Link&>(*top->LoadAsset<Link>("a")->target).target;
    EXPECT_FALSE(deep.expired());
    top->Unload(false);
    EXPECT_TRUE(deep.expired());
}

TEST_F(AssetsTest, ABadFileIsLoggedWithItsNameAndReasonAndGivesNothing) {
    // Each case holds a path, the file's content and words that the logged reason must contain.
    // The last file links to itself, as a reference without a prefix is looked up in its own
    // bundle.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"x.sheet", "", "the sheet is blank"},
        {"x.asset.json", "{\n\"type\": ", "line 2"},
        {"x.asset.json", "{}", "type"},
        {"x.asset.json", R"({"type": "Test.Link", "count": "many"})", "count"},
        {"x.asset.json", std::string(100'000, '['), "nested too deeply"},
        {"x.asset.json", LinkTo("gone.txt"), "no such asset file"},
        {"x.asset.json", LinkTo("closed:a.txt"), "not open"},
        {"x.asset.json", LinkTo("engine:Nothing"), "no such asset"},
        {"x.asset.json", LinkTo("builtin:../../secret.txt"), "no such asset file"},
        {"x.asset.json", LinkTo("x.asset.json"), "circle"},
    };
    AddResources({{"some.txt", ""}});
    temp.Write("secret.txt", "secret");
    for (const auto& [path, content, reason] : cases) {
        const auto bundle = MakeBundle({{path, content}});
        EXPECT_FALSE(bundle->LoadAsset("x"));
        EXPECT_FALSE(Await(bundle->LoadAssetAsync("x"))->asset());
        const auto named = testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(reason));
        // One error comes from the load at once and one from the load over frames.
        EXPECT_THAT(TakeErrors(), ElementsAre(named, named));
    }
}

TEST_F(AssetsTest, ResourcesAnswerToTheirPathsOnly) {
    AddResources({{"_projSettings.ini", "[a]"}, {"Conf/General.txt", "1"}, {"Conf/Deep/b.txt", "2"}});
    temp.Write("app/outside.txt", "no");

    EXPECT_EQ(Resources::Load<TextAsset>("_projSettings.ini")->text(), "[a]");
    EXPECT_EQ(Await(Resources::LoadAsync<TextAsset>("conf/general"))->asset(), Resources::Load("Conf/General.txt"));
    EXPECT_EQ(Resources::LoadAll("conf").size(), 2u);
    // Unlike in a bundle, a file name without its folder finds nothing here.
    for (const char* path : {"General", "Conf", "Conf/", "", "../outside", "Conf/../../outside.txt"}) {
        EXPECT_FALSE(Resources::Load(path)) << path;
    }
    Lua("assert(Engine.Resources.Load('conf/general', Engine.TextAsset).text == '1')");
}

TEST_F(AssetsTest, OnlyFilesThatNobodyUsesAreReleased) {
    AddResources(
        {{"a.sheet", "1"}, {"z.asset.json", LinkTo("a.sheet#one")}, {"a.sheet.meta.json", R"({"pieces": ["one"]})"}});
    const auto bundle = MakeBundle(kHero);
    const std::weak_ptr unused = Resources::Load<Link>("z")->target;
    const auto body = bundle->LoadAsset<Piece>("Hero");
    // This is the piece head. Nothing points at it, as body holds only the sheet, so it survives
    // just because another asset of its file is in use.
    const std::weak_ptr sibling = bundle->LoadAssetWithSubAssets("Hero.sheet").back();

    Await(Resources::UnloadUnusedAssets());
    EXPECT_TRUE(unused.expired());
    EXPECT_FALSE(sibling.expired());
    EXPECT_EQ(bundle->LoadAsset<Sheet>("Hero"), body->sheet);
    EXPECT_TRUE(Resources::Load<Link>("z"));
}

TEST_F(AssetsTest, ADestroyedAssetIsLoadedAfresh) {
    AddResources({{"a.txt", "text"}});
    DestroyImmediate(Resources::Load("a"));
    EXPECT_EQ(Resources::Load<TextAsset>("a")->text(), "text");
}

TEST_F(AssetsTest, TheManifestListsDependenciesOnceAndRefusesUnsafeNames) {
    using Entries = std::vector<AssetBundleManifest::Entry>;
    // Here a leads to c, c to b, and b back to a and c. The walk must end despite the circle,
    // leave out a itself and the name without an entry, and give b before c although c is met
    // first.
    const AssetBundleManifest manifest(Entries{{"a", {}, {"c", "unlisted"}}, {"b", {}, {"a", "c"}}, {"c", {}, {"b"}}});
    EXPECT_THAT(manifest.GetAllDependencies("a"), ElementsAre("b", "c"));

    for (const char* name : {"/etc/passwd", "../up", "a/../../up", ""}) {
        EXPECT_THROW(AssetBundleManifest(Entries{{name}}), LoadError) << name;
        EXPECT_THROW(AssetBundleManifest(Entries{{"a", {}, {name}}}), LoadError) << name;
    }
}

// The largest size that a plain index can state is the mark of one that only a 64-bit record holds.
TEST_F(AssetsTest, AnIndexThatStatesFourGibibytesWithoutItsRecordIsRefusedForThat) {
    std::string bytes = pack::WriteBundle({"hero"}, kHero);
    constexpr std::size_t kUnpackedSize = 24;  // in the index's entry
    const std::size_t entry = bytes.find("PK\1\2");
    ASSERT_NE(entry, std::string::npos);
    // Four bytes replace four, so the offsets in the archive stay right and only the stated size
    // is wrong.
    bytes.replace(entry + kUnpackedSize, 4, "\xFF\xFF\xFF\xFF");
    const std::filesystem::path file = temp.Write("stated.zip", bytes);

    const auto refusal = [](const std::function<void()>& open) {
        try {
            open();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        // An archive that opens after all gives this text, which then fails the match.
        return std::string("opened");
    };
    const auto damaged = testing::HasSubstr("states 4 GiB, and has no 64-bit record");
    EXPECT_THAT(refusal([&] { ZipArchive(ToBytes(bytes), ZipArchive::kUnbounded); }), damaged);
    EXPECT_THAT(refusal([&] { ZipArchive{file}; }), damaged);
    EXPECT_EQ(refusal([&] { ZipArchive{temp.path() / "missing.zip"}; }), "No such file");
}

// Overwrites one to four bytes, after cutting the tail in about one call of five. Of 100 bytes the
// cut keeps 1 to 100, so the remainders below never divide by zero, provided the input is not
// empty. A byte may be replaced by its own value, so the result can equal the input.
std::string Damaged(std::string bytes, std::mt19937& random) {
    if (random() % 5 == 0) bytes.resize(1 + random() % bytes.size());
    for (auto hits = 1 + random() % 4; hits > 0; --hits) bytes[random() % bytes.size()] = static_cast<char>(random());
    return bytes;
}

class BundleDamageTest : public AssetsTest {
protected:
    // Printing is a global switch, so the destructor has to turn it on again for later tests.
    BundleDamageTest() { EngineLog::SetPrinting(false); }
    ~BundleDamageTest() override { EngineLog::SetPrinting(true); }
};

// A damaged archive may be refused, lose the text or yield it intact, but never yield other
// content. The counters prove that refusals and intact texts both occurred, without which the test
// could pass having checked nothing.
TEST_F(BundleDamageTest, ToABundleNeverYieldsWrongBytes) {
    const std::string whole = pack::WriteBundle({"hero"}, kHero);
    std::mt19937 random(7);
    int refused = 0;
    int intact = 0;
    for (int round = 0; round < 600; ++round) {
        try {
            const auto bundle = AssetBundle::LoadFromMemory(ToBytes(Damaged(whole, random)));
            bundle->LoadAllAssets();
            if (const auto text = bundle->LoadAsset<TextAsset>("Hero.txt")) {
                EXPECT_EQ(text->text(), "story") << round;
                ++intact;
            }
        } catch (const std::exception&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(intact, 0);
    EXPECT_FALSE(TakeErrors().empty());
}

// The files are damaged before packing, so the archive is sound and the importers meet the bad
// bytes. No exception may escape, and each round must still load at least one asset.
TEST_F(BundleDamageTest, InsideItsFilesIsOnlyEverLogged) {
    FileSet files = kHero;
    const AssetBundleManifest::Entry entry{"a", {}, {"b"}};
    files[AssetBundleManifest::kFileName] = AssetBundleManifest::ToText({&entry, 1});
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        FileSet damaged;
        for (const auto& [path, content] : files) damaged[path] = Damaged(content, random);
        EXPECT_FALSE(MakeBundle(damaged)->LoadAllAssets().empty());
    }
    EXPECT_FALSE(TakeErrors().empty());
}

}  // namespace
}  // namespace kavrix::test
