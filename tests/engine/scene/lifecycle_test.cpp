/*
 * Checks when the hooks of behaviours run, what they may do to the object tree while it is being
 * walked, and how handles, searches, transforms and coroutines behave around them. Test behaviours
 * write each hook they hear into a journal shared through PerRun, and a test compares the notes
 * with the order it expects. A test can also attach an action to a note, which then runs from
 * inside that hook; this is how trees get destroyed or moved in the middle of a walk. Reading the
 * notes clears them, so a check covers only what happened since the previous one.
 */
#include "engine/base/scope_exit.h"
#include "engine/reflect/type.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace kavrix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each hook noted as "name.Hook", and what a test has set to be done on a note.
struct Journal {
    // In the order the hooks ran, until Calls() takes them away.
    std::vector<std::string> calls;
    // Keyed by the full note, such as "a.Update". An action is used up by the first matching note.
    std::map<std::string, std::function<void()>> actions;
};

// Notes the hook, then does what the test has set for it.
void NoteHook(const Behaviour& behaviour, const char* hook) {
    Journal& journal = PerRun<Journal>();
    journal.calls.push_back(behaviour.name() + "." + hook);
    // The action is taken out of the map before it runs, so it runs once, cannot set itself off
    // again and may be replaced from within. The note is written first, so whatever the action
    // causes is listed after it. The behaviour is not touched afterwards, since the action may
    // have destroyed it.
    if (const auto action = journal.actions.extract(journal.calls.back())) action.mapped()();
}

class Witness : public Behaviour {
public:
    static void Describe(Type<Witness>& type) { type.Extends<Behaviour>(); }

private:
    void Note(const char* hook) { NoteHook(*this, hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// A kind of transform, which takes the place of the plain one.
struct Pivot : Transform {
    static void Describe(Type<Pivot>& type) { type.Extends<Transform>(); }
};

// An interface that is not the first base, so that it lies elsewhere in the object than the component does.
struct Counter {
    virtual ~Counter() = default;
    int count = 0;
};

// Describe names only Behaviour, so the registry is never told of Counter, yet a search for
// Counter has to find this component.
struct Tally : Behaviour, Counter {
    static void Describe(Type<Tally>& type) { type.Extends<Behaviour>(); }
};

// Notes only the hooks of a move, and the activity that a move may change.
struct Mover : Behaviour {
    static void Describe(Type<Mover>& type) { type.Extends<Behaviour>(); }
    void OnBeforeTransformParentChanged() override { NoteHook(*this, "Before"); }
    void OnTransformParentChanged() override { NoteHook(*this, "After"); }
    void OnDisable() override { NoteHook(*this, "OnDisable"); }
};

// Starts, but has no per-frame hooks of its own; the kind below it has one.
struct Quiet : Behaviour {
    void Start() override { PerRun<Journal>().calls.push_back(name() + ".Start"); }
};

// Inherits Start from Quiet, so what the engine learns about the hooks Quiet lacks must not be
// applied to this class.
struct Busy : Quiet {
    void Update() override { PerRun<Journal>().calls.push_back(name() + ".Update"); }
};

// Has no hooks of a move; the kind below it has one.
struct Still : Behaviour {};

struct Stirred : Still {
    void OnTransformParentChanged() override { NoteHook(*this, "After"); }
};

class Lifecycle : public EngineTest {
protected:
    Lifecycle() {
        TypeRegistry::Instance().Add<Witness>("Witness");
        TypeRegistry::Instance().Add<Pivot>("Pivot");
        TypeRegistry::Instance().Add<Tally>("Tally");
        TypeRegistry::Instance().Add<Mover>("Mover");
    }

    // On an active object Awake and OnEnable have already run when this returns. An action meant
    // for either has to be set with On() beforehand.
    static Witness& Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent).AddComponent<Witness>();
    }
    // Leaves an empty list behind. Tests also call it without using the result, to drop the notes
    // made while setting up.
    static std::vector<std::string> Calls() { return std::exchange(PerRun<Journal>().calls, {}); }
    // A second action for the same note replaces the first.
    static void On(const std::string& call, std::function<void()> action) { PerRun<Journal>().actions[call] = action; }
};

TEST_F(Lifecycle, HooksRunInOrderAndStartOnlyOnce) {
    Witness& a = Make("a");
    EXPECT_THAT(Calls(), ElementsAre("a.Awake", "a.OnEnable"));
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    // While disabled it gets no update, and enabling it again does not bring a second Start.
    a.SetEnabled(false);
    RunFrames();
    a.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, AnObjectThatWasNeverActiveHearsNothing) {
    GameObject& parent = GameObject::Create("parent");
    // The parent is inactive before the child is made, so the child never gets Awake. With no
    // beginning noted there is no OnDisable or OnDestroy at the end either.
    parent.SetActive(false);
    Make("a", &parent.transform());
    RunFrames();
    DestroyImmediate(parent);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Lifecycle, DestroyWaitsForTheFramesEndAndHandlesThenThrow) {
    const Handle<Witness> a = Make("a");
    const Handle<Witness> child = Make("child", &a->transform());
    // Destroy only marks the object, so a still gets its LateUpdate in this frame and ends after
    // it.
    On("a.Update", [&] { Destroy(a->gameObject()); });
    // The hooks of the whole tree run before any of its handles go dead, so a child may still use
    // its parent while both end.
    On("child.OnDestroy", [&] { EXPECT_TRUE(a) << "what ends together can still be used"; });
    RunFrames();
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"a.LateUpdate", "a.OnDisable", "a.OnDestroy", "child.OnDestroy"}));
    EXPECT_FALSE(child);
    // Using a dead handle throws instead of reaching into a destroyed object.
    EXPECT_THROW(a->name(), NullReferenceError);

    const Handle<Witness> successor = Make("successor");
    EXPECT_FALSE(a) << "a new object must not answer to an old handle";
    // The delay is one second: still there after 0.9, gone after 1.1.
    Destroy(successor, 1);
    RunSeconds(0.9f);
    EXPECT_TRUE(successor);
    RunSeconds(0.2f);
    EXPECT_FALSE(successor);
}

TEST_F(Lifecycle, AnyHookMayDestroyItsOwnTree) {
    // For each hook in turn, the child destroys its parent, and so itself, from inside that hook.
    for (const std::string hook : {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(hook);
        const Handle<GameObject> parent = Make("parent").gameObject();
        // Set before the child is made, because Awake and OnEnable run during its creation.
        On("child." + hook, [&] { DestroyImmediate(parent); });
        const Handle<Witness> child = Make("child", &parent->transform());
        RunFrames();
        // No frame triggers OnDisable or OnDestroy by itself, so in those rounds the child is
        // still alive and is destroyed here. That runs the hook, which then destroys the parent in
        // the middle of the child's own end.
        if (child) DestroyImmediate(child->gameObject());
        EXPECT_FALSE(parent);
        const auto calls = Calls();
        // The destruction inside the hook meets one that may already be under way, but OnDestroy
        // must come once only. Each OnEnable must also be matched by an OnDisable, wherever the
        // tree was cut off.
        EXPECT_EQ(std::ranges::count(calls, "child.OnDestroy"), 1);
        EXPECT_EQ(std::ranges::count(calls, "child.OnEnable"), std::ranges::count(calls, "child.OnDisable"));
        EXPECT_FALSE(GameObject::Find("child"));
    }
}

TEST_F(Lifecycle, WhatAnEndingHookBringsIntoTheTreeEndsWithIt) {
    const Handle<Witness> a = Make("a");
    const Handle<Witness> b = Make("b");
    // b joins a tree whose root is already in its OnDestroy. It is picked up all the same and gets
    // its own OnDisable and OnDestroy after those of a.
    On("a.OnDestroy", [&] { b->transform().SetParent(a->transform()); });
    Calls();
    DestroyImmediate(a->gameObject());
    EXPECT_THAT(Calls(), ElementsAre("a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"));
    EXPECT_FALSE(b);

    // An ordinary end straight after the unusual one, to show that nothing of it lingers. The
    // creation notes were not dropped here, so they are listed too.
    const Handle<Witness> c = Make("c");
    DestroyImmediate(c->gameObject());
    EXPECT_THAT(Calls(), ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"));

    // And what it takes out is spared.
    const Handle<Witness> d = Make("d");
    const Handle<Witness> rescued = Make("rescued", &d->transform());
    // The whole tree is disabled before the first OnDestroy, so rescued has already heard
    // OnDisable when it is taken out. As it lives on under no parent, it is enabled again.
    On("d.OnDestroy", [&] { rescued->transform().SetParent(nullptr); });
    Calls();
    DestroyImmediate(d->gameObject());
    EXPECT_THAT(Calls(), ElementsAre("d.OnDisable", "rescued.OnDisable", "d.OnDestroy", "rescued.OnEnable"));
    EXPECT_TRUE(rescued);
}

TEST_F(Lifecycle, SearchesForAKindOfComponentAnswerAsACastDoes) {
    GameObject& object = GameObject::Create("holder");
    // Replaces the plain transform, so a search for Transform and one for Pivot must both lead to
    // the same component.
    object.UseTransform<Pivot>();
    Tally& tally = object.AddComponent<Tally>();
    Make("other", &object.transform());
    // The second round is answered from what the first one learned.
    for (int round = 0; round < 2; ++round) {
        for (const auto& each : object.components()) {
            Component* component = each.get();
            EXPECT_EQ(component->As<Counter>(), dynamic_cast<Counter*>(component));
            EXPECT_EQ(component->As<Behaviour>(), dynamic_cast<Behaviour*>(component));
            EXPECT_EQ(component->As<Transform>(), dynamic_cast<Transform*>(component));
            EXPECT_EQ(component->As<Pivot>(), dynamic_cast<Pivot*>(component));
            // The only Witness sits on the child object, and a component must not answer for
            // another object's.
            EXPECT_EQ(component->As<Witness>(), nullptr);
            EXPECT_EQ(component->As<Object>(), component);
        }
    }
    Counter* counter = object.FindComponent<Counter>();
    EXPECT_EQ(counter, static_cast<Counter*>(&tally));
    // Counter is the second base of Tally, so its part begins at another address than the
    // component. A search that handed back the component's own address as a Counter would be
    // wrong.
    EXPECT_NE(static_cast<void*>(counter), static_cast<void*>(&tally));
    EXPECT_EQ(object.GetComponent<Behaviour>().get(), &tally);
    // GetComponent looks at this object alone; the search through children finds the one Witness
    // on "other".
    EXPECT_FALSE(object.GetComponent<Witness>());
    EXPECT_EQ(object.GetComponentsInChildren<Witness>().size(), 1);
    EXPECT_EQ(&object.transform(), object.FindComponent<Pivot>());
}

TEST_F(Lifecycle, AClassWithoutAHookLeavesItForItselfAlone) {
    GameObject::Create("first").AddComponent<Quiet>();
    // The first of these frames lets the engine find out that Quiet has no update of its own.
    RunFrames(2);
    EXPECT_THAT(Calls(), ElementsAre("first.Start"));
    // Made after the class has learned that it has no update: they still start, and a kind below it still updates.
    GameObject::Create("second").AddComponent<Quiet>();
    GameObject::Create("busy").AddComponent<Busy>();
    RunFrames(2);
    EXPECT_THAT(Calls(), ElementsAre("second.Start", "busy.Start", "busy.Update", "busy.Update"));
}

TEST_F(Lifecycle, AnExceptionEndsOnlyItsOwnHook) {
    Make("a");
    Make("b");
    // The handle is empty, so using it throws inside a.Update. In the same frame b still gets its
    // Update and a its LateUpdate, and the exception ends up as a logged error.
    On("a.Update", [] { Handle<GameObject>()->SetActive(true); });
    RunFrames();
    EXPECT_THAT(Calls(), testing::IsSupersetOf({"b.Update", "a.LateUpdate"}));
    ExpectError("a null reference was used");
}

TEST_F(Lifecycle, UnloadingASceneSparesWhatIsPersistent) {
    const Handle<Witness> kept = Make("kept"), lost = Make("lost");
    DontDestroyOnLoad(kept->gameObject());
    // Made while the scene is being unloaded. It does not belong to what is being cleared away, so
    // it must still be there afterwards.
    On("lost.OnDestroy", [] { GameObject::Create("epitaph"); });
    Scene::Active().Unload();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(GameObject::Find("epitaph"));
}

TEST_F(Lifecycle, FindsFollowRenamesActivityAndPaths) {
    GameObject& root =
        Spawn(R"({"name": "root", "children": [{"name": "x", "active": false}, {"name": "y", "tag": "T"}]})");
    // A second "y", this one at the top level. The plain name finds the earlier one, which carries
    // the tag, while a leading slash starts at the top level and finds this one.
    GameObject& twin = GameObject::Create("y");
    EXPECT_FALSE(GameObject::Find("x"));
    EXPECT_EQ(GameObject::Find("y"), GameObject::FindWithTag("T"));
    EXPECT_EQ(GameObject::Find("/y").get(), &twin);
    root.SetName("trunk");
    EXPECT_FALSE(GameObject::Find("root/y"));
    EXPECT_TRUE(GameObject::Find("/trunk/y"));
    // A transform's own search also finds inactive children, unlike GameObject::Find above.
    EXPECT_TRUE(root.transform().Find("x"));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    Transform& parent = Spawn(R"({"transform": {"localPosition": [1, 0, 0], "localEulerAngles": [0, 90, 0],
                                                "localScale": [2, 2, 2]}})")
                            .transform();
    Transform& child = Spawn(R"({"transform": {"localPosition": [5, 0, 0]}})").transform();
    child.SetParent(parent);
    // The child is 4 units along x from the parent. Undoing the 90 degree turn makes that 4 along
    // z, and undoing the scale of 2 leaves 2. The local scale becomes one half in the same way, so
    // the scale in the world stays 1.
    EXPECT_LT(Vector3::Distance(child.localPosition(), {0, 0, 2}), 1e-5f);
    EXPECT_LT(Vector3::Distance(child.lossyScale(), Vector3::one()), 1e-5f);
    parent.Translate({0, 3, 0});
    EXPECT_LT(Vector3::Distance(child.position(), {5, 3, 0}), 1e-5f);
    // The child already hangs below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);
}

// Whoever is in the tree when the move is done hears of it: also what a hook of the move added, and not what it ended.
TEST_F(Lifecycle, AMoveIsHeardByTheTreeAsTheHooksLeftIt) {
    GameObject& top = GameObject::Create("top");
    GameObject& kept = GameObject::Create("kept", &top.transform());
    GameObject& doomed = GameObject::Create("doomed", &top.transform());
    GameObject& late = GameObject::Create("late", &top.transform());
    GameObject& goer = GameObject::Create("goer", &top.transform());
    // late is left out on purpose: it gets its Mover only while the move is under way.
    for (GameObject* each : {&top, &kept, &doomed, &goer}) each->AddComponent<Mover>();
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    GameObject& elsewhere = GameObject::Create("elsewhere");
    const auto move = [&](GameObject& parent) {
        top.transform().SetParent(parent.transform());
        return Calls();
    };

    // Changes the tree from inside the first hook: doomed loses its listener before its turn, and
    // late gains one after the hearers of Before were settled. So late hears no Before but does
    // hear After.
    On("top.Before", [&] {
        DestroyImmediate(doomed.GetComponent<Mover>());
        late.AddComponent<Mover>();
    });
    // Takes goer out of the tree before it is disabled. It hears Before and After of its own small
    // move, no OnDisable, and no second After from the large one.
    On("kept.OnDisable", [&] { goer.transform().SetParent(elsewhere.transform()); });
    EXPECT_THAT(move(hidden), ElementsAre("top.Before", "doomed.OnDisable", "kept.Before", "goer.Before",
                                          "top.OnDisable", "kept.OnDisable", "goer.Before", "goer.After",
                                          "late.OnDisable", "top.After", "kept.After", "late.After"));
    // Ended without anything joining.
    On("top.Before", [&] { DestroyImmediate(kept.GetComponent<Mover>()); });
    // Being under hidden, kept was already disabled, so destroying its Mover leaves no OnDisable
    // note. goer now lives under elsewhere and is not part of this move.
    EXPECT_THAT(move(elsewhere), ElementsAre("top.Before", "late.Before", "top.After", "late.After"));
    // elsewhere is active, so moving back under hidden disables both remaining listeners between
    // Before and After.
    EXPECT_THAT(move(hidden),
                ElementsAre("top.Before", "late.Before", "top.OnDisable", "late.OnDisable", "top.After", "late.After"));
}

// The moves that change who is whose child, each followed by a cached world pose that must notice the parent moving.
TEST_F(Lifecycle, AMovePassesOverTheKindsThatHaveNoHookForIt) {
    GameObject& object = GameObject::Create("object");
    const Component& mover = object.AddComponent<Mover>();
    const Component& still = object.AddComponent<Still>();
    // HearsMoves takes the object's own entry for a component, so the entry is looked up by the
    // component's address.
    const auto hears = [&](const Component& component) {
        return Behaviour::HearsMoves(*std::ranges::find(object.components(), &component, &ComponentEntry::get));
    };
    // Until a kind has been asked once it counts as hearing, since skipping it could lose a hook.
    // The first move then shows that Still has none.
    EXPECT_TRUE(hears(still)) << "nothing is known of the kind yet";
    object.transform().SetParent(GameObject::Create("first").transform());
    EXPECT_FALSE(hears(still));
    EXPECT_TRUE(hears(mover));

    // Stirred has the hook that its base Still is known to lack. It sits on a child object, so the
    // walk must not stop at what it learned of Still.
    GameObject::Create("late", &object.transform()).AddComponent<Stirred>();
    Calls();
    // Twice, because the first move is also when the engine learns about Stirred, and the second
    // must give the same notes.
    for (const char* parent : {"second", "third"}) {
        object.transform().SetParent(GameObject::Create(parent).transform());
        EXPECT_THAT(Calls(), ElementsAre("object.Before", "object.After", "late.After")) << parent;
    }
}

TEST_F(Lifecycle, AParentThatMovesTakesAlongExactlyItsChildrenHoweverTheyCame) {
    Transform& parent = GameObject::Create("parent").transform();
    const auto child = [&](const char* name, Transform& above) -> Transform& {
        Transform& made = GameObject::Create(name, &above).transform();
        made.SetLocalPosition({1, 0, 0});
        return made;
    };
    Transform& first = child("first", parent);
    Transform& middle = child("middle", parent);
    Transform& last = child("last", parent);
    Transform& below = child("below", first);
    // Exact comparison is fine here, as the heights come from adding and subtracting 3 without any
    // rotation or scale.
    const auto moved = [&](const Transform& each) { return each.position().y == 3; };
    const auto lift = [&](Transform& which) {
        // Reading the positions first fills the cached world poses. Without that, a child that was
        // never told of the move would compute a fresh value and pass anyway.
        for (const Transform* each : {&first, &middle, &below}) each->position();
        which.Translate({0, 3, 0});
    };

    // middle leaves and last is destroyed before the parent moves, so the parent's record of its
    // children has to shrink correctly in both cases.
    middle.SetParent(nullptr);
    DestroyImmediate(&last.gameObject());
    lift(parent);
    EXPECT_TRUE(moved(first) && moved(below));
    EXPECT_FALSE(moved(middle));

    // The new transform takes over the pose and the children. From here on pivot is used, as
    // parent refers to the one it replaced.
    Transform& pivot = parent.gameObject().UseTransform<Pivot>();
    Transform& late = child("late", pivot);
    // With false the local pose is kept instead of the world pose.
    middle.SetParent(pivot, false);
    // Brings the pivot back from height 3 to 0, so that the next lift ends at 3 again for all four
    // below it.
    pivot.Translate({0, -3, 0});
    late.position();
    lift(pivot);
    EXPECT_TRUE(moved(first) && moved(below) && moved(middle) && moved(late));
    EXPECT_EQ(first.parent().get(), &pivot);
    // Keeps its world height of 3 under the new parent. Lifting first by 3 then gives 6, while
    // late, a child of pivot, stays at 3.
    middle.SetParent(first);
    lift(first);
    EXPECT_EQ(middle.position().y, 6);
    EXPECT_EQ(late.position().y, 3);
}

Routine Failing() {
    // Waiting first makes the exception arise in a later frame, so it has to travel through the
    // resumed inner routine into the one awaiting it.
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine Story(std::vector<std::string>* steps) {
    // Runs when the routine's frame is destroyed. Story loops without end, so being stopped from
    // outside is the only way to get there.
    const ScopeExit released([steps] { steps->push_back("released"); });
    steps->push_back("began");
    try {
        co_await Failing();
    } catch (const std::exception& error) {
        steps->push_back(error.what());
    }
    co_await WaitForSeconds(0.5f);
    steps->push_back("waited");
    while (true) co_await WaitForEndOfFrame();
}

TEST_F(Lifecycle, RoutinesRunAtOnceNestAndEndWithTheirObject) {
    std::vector<std::string> steps;
    Witness& host = Make("host");
    const RoutineHandle routine = host.StartCoroutine(Story(&steps));
    // The routine runs up to its first wait within StartCoroutine itself.
    EXPECT_THAT(steps, ElementsAre("began"));
    // Disabling the component does not stop its routines; deactivating the object below does, and
    // at once.
    host.SetEnabled(false);
    // The first of these frames goes to NextFrame inside Failing, so the half second starts late
    // and runs out only in the 31st frame.
    RunFrames(30);
    EXPECT_THAT(steps, ElementsAre("began", "inner"));
    RunFrames();
    host.gameObject().SetActive(false);
    EXPECT_THAT(steps, ElementsAre("began", "inner", "waited", "released"));
    EXPECT_FALSE(routine.running());
}

TEST_F(Lifecycle, ARepeatingActionKeepsItsRateAndMayDestroyItsHost) {
    int ticks = 0;
    Witness& host = Make("host");
    // The 19th tick is due at 1.995 seconds and the 20th at 2.1. Counting each tick from when the
    // last one was due keeps to this; counting from the frame it ran in would add up the delays
    // and lose ticks.
    host.InvokeRepeating([&] { ++ticks == 20 ? DestroyImmediate(host) : void(); }, 0.105f, 0.105f);
    RunSeconds(2);
    EXPECT_EQ(ticks, 19);
    RunSeconds(1);
    // The 20th tick destroyed the host from inside its own action. Up to 28 would fit into three
    // seconds, so none may follow.
    EXPECT_EQ(ticks, 20);
}

}  // namespace
}  // namespace kavrix::test
