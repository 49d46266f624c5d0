/*
 * Loads object trees from JSON, as prefabs and as scene objects, and checks the references and
 * values that come out. The fixture registers the types under the names that the documents use to
 * pick a component and fill its stored fields. A clone's links into its own tree must lead to the
 * clone's parts, while a link to an object outside stays as it is. A load that fails must say
 * where in the document it failed and leave no root object in the scene.
 */
#include "engine/scene/object_tree.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

enum class Mood { Calm, Wild };

struct Link {
    Handle<Transform> target;
    int weight = 0;
};

struct Note : DataAsset {
    std::string text;
};

struct Rig : Behaviour {
    // Records whether the stored fields were already filled when the object woke; a clone woken
    // before its references were set would leave this false.
    void Awake() override { completeAtAwake = part && links.size() == 2; }

    Handle<GameObject> part;
    std::vector<Link> links;
    std::map<int, Ref> extras;
    std::shared_ptr<Note> shared, owned;
    Mood mood = Mood::Calm;
    std::uint8_t level = 0;
    bool completeAtAwake = false;
};

class ObjectTree : public EngineTest {
protected:
    ObjectTree() {
        auto& types = TypeRegistry::Instance();
        types.AddEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});
        types.Add<Link>("Link", [](auto& type) {
            // A document may write a link as an array, such as ["@Body/Hand", 3], whose values
            // fill target and then weight, the order in which the fields are registered.
            type.Field("target", &Link::target, Stored).Field("weight", &Link::weight, Stored);
        });
        types.Add<Note>("Note", [](Type<Note>& type) { type.Extends<DataAsset>().Field("text", &Note::text, Stored); });
        types.Add<Rig>("Rig", [](Type<Rig>& type) {
            type.Extends<Behaviour>()
                .Field("part", &Rig::part, Stored)
                .Field("links", &Rig::links, Stored)
                .Field("extras", &Rig::extras, Stored)
                .Field("shared", &Rig::shared, Stored)
                .Field("owned", &Rig::owned, Stored | Owned)
                .Field("mood", &Rig::mood, Stored)
                .Field("level", &Rig::level, Stored);
        });
    }
};

TEST_F(ObjectTree, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
    const auto prefab = LoadPrefab(Json::parse(R"({"name": "Npc",
        "components": [{"type": "Rig", "part": "@Hand", "links": [["@Body/Hand", 3], {}], "extras": {"7": "@.:Rig"},
                        "shared": {"text": "a"}, "owned": {"text": "b"}, "mood": "Wild"}],
        "children": [{"name": "Body", "children": [{"name": "Hand", "active": false}]}]})"));
    Rig& source = *prefab->root().GetComponent<Rig>();
    Transform& outsider = GameObject::Create("outsider").transform();
    // The outsider is linked by hand because it is not in the prefab's document; link 1 was loaded
    // from {} and had no target.
    source.links[1].target = outsider;

    GameObject& clone = Instantiate(*prefab);
    Rig& rig = *clone.GetComponent<Rig>();
    const Handle<Transform> hand = clone.transform().Find("Body/Hand");
    EXPECT_EQ(rig.part.get(), &hand->gameObject());
    EXPECT_EQ(rig.links[0].target, hand);
    EXPECT_EQ(rig.links[0].weight, 3);
    EXPECT_EQ(rig.links[1].target.get(), &outsider);
    EXPECT_EQ(rig.extras.at(7).get(), &rig);
    EXPECT_EQ(rig.shared, source.shared);
    EXPECT_NE(rig.owned, source.owned);
    EXPECT_EQ(rig.owned->text, "b");
    EXPECT_EQ(rig.mood, Mood::Wild);
    EXPECT_TRUE(rig.completeAtAwake);
    EXPECT_FALSE(source.completeAtAwake) << "a prefab's own objects never wake";
    EXPECT_FALSE(hand->gameObject().activeSelf());
    EXPECT_GT(clone.GetInstanceID(), hand->GetInstanceID());
    EXPECT_THROW(prefab->root().transform().SetParent(outsider), std::invalid_argument);
}

TEST_F(ObjectTree, ABadDocumentNamesItsPlaceAndLeavesNothing) {
    // 256 is one past the largest uint8, 255. A/B in a message is the path of the object that
    // holds the faulty component, and links[1].target adds the way inside it, counted from 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Rig", "level": 256})", "A/B: Rig: level: expected uint8, found 256"},
        {R"({"type": "Rig", "mood": "Sad"})", "mood: expected Mood"},
        {R"({"type": "Rig", "links": [{}, {"target": "@C"}]})", "links[1].target: no Engine.Transform at @C"},
        {R"({"type": "Rig", "shared": "notes:x"})", "no Note named"},
        {R"({"type": "Rig", "lvl": 1})", "lvl: Rig has no such stored field"},
        {R"({"type": "Note"})", "Note is no component"},
        {R"({"type": "Nope"})", "A/B: there is no class Nope"},
    };
    for (const auto& [component, message] : cases) {
        const std::string objects =
            R"([{"name": "A", "children": [{"name": "B", "components": [)" + std::string(component) + "]}]}]";
        EXPECT_THAT([&] { LoadSceneObjects(Json::parse(objects), Scene::Active()); },
                    testing::ThrowsMessage<LoadError>(testing::HasSubstr(message)));
    }
    // One check serves for the whole loop, since an A left behind by a failed load would still be
    // a root here.
    EXPECT_TRUE(Scene::Active().GetRootGameObjects().empty());
}

}  // namespace
}  // namespace kavrix::test
