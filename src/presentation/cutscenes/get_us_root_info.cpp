/*
 * Fits an authored story to the characters that were really made. Awake has the main characters
 * created, then LinkStory hands the containers of the story their new affected objects, with the
 * cast chosen by the player's code. After that Attach hangs the extra objects on the hard points
 * of each character and links their timelines as well. Containers are found by name below the
 * story, and a name that is not found is passed over, so a story may lack any of them.
 */
#include "presentation/cutscenes/get_us_root_info.h"

#include <algorithm>

#include "app/process/cut_scene_events.h"
#include "core/vq_debug.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "presentation/cutscenes/story_events.h"
#include "presentation/cutscenes/us_root.h"

namespace kavrix {
namespace {

// The containers that animate one character; a null one does not exist for it.
struct Timelines {
    // These are paths below the story, named after the reference models and not after the
    // character that takes over.
    const char* body;
    const char* left = nullptr;
    const char* right = nullptr;
    const char* back1 = nullptr;
    const char* back2 = nullptr;
};

constexpr const char* kManBody = "Timelines for l_1101_uSeq";
constexpr const char* kWomanBody = "Timelines for m_1101_uSeq";
constexpr Timelines kMan{
    .body = kManBody, .right = "Timelines for we_1101_l1101R", .back1 = "Timelines for we_1101_l1101B"};
constexpr Timelines kWoman{
    .body = kWomanBody, .right = "Timelines for we_1101_m1101R", .back1 = "Timelines for we_1101_m1101B"};

// Chooses containers by how the model carries its weapons. Models without a case of their own,
// such as the sorcerers and rangers, use those of the warrior of their gender.
constexpr Timelines TimelinesOf(BaseModel model) {
    switch (model) {
        // A bow is held in the left hand.
        case ARCHER_MAN: return {.body = kManBody, .left = kMan.right, .back1 = kMan.back1};
        case ARCHER_WOMAN: return {.body = kWomanBody, .left = kWoman.right, .back1 = kWoman.back1};
        case GUARDIAN_MAN:
            return {kManBody, "Timelines for we_5101_l4102L", "Timelines for we_5101_l4102R",
                    "Timelines for we_5101_l4102B1", "Timelines for we_5101_l4102B2"};
        // The guardian woman has no container for a right-hand weapon, so that link is skipped.
        case GUARDIAN_WOMAN:
            return {kWomanBody, "Timelines for we_5101_m4102L", nullptr, "Timelines for we_5101_m4102_B1",
                    "Timelines for we_5101_m4102_B2"};
        case BARBARIAN:
            return {"Timelines for x_6101_uSeq", "Timelines for we_6101_x6101L", "Timelines for we_6101_x6101R",
                    "Timelines for we_6101_x6101_B1", "Timelines for we_6101_x6101_B2"};
        default: return model < WARRIOR_WOMAN ? kMan : kWoman;
    }
}

// Empty when the path is null, when nothing lies there, or when the object found has no T.
template <class T>
Handle<T> FindIn(const Transform& story, const char* path) {
    const Handle<Transform> found = path ? story.Find(path) : nullptr;
    return found ? found->GetComponent<T>() : nullptr;
}

// An empty object is written too: the container then affects nothing, instead of keeping its
// authored target.
void Link(const Transform& story, const char* timeline, Handle<GameObject> object) {
    if (const auto container = FindIn<TimelineContainer>(story, timeline)) container->affectedObject = object;
}

// Without a character the authored links stay. With one, the body is linked first, so a character
// that carries no uSeqWeapon_TA still gets its body timeline.
void RedirectLink(const Transform& story, Handle<GameObject> character, const Timelines& timelines) {
    if (!character) return;
    Link(story, timelines.body, character);
    const auto weapons = character->GetComponent<uSeqWeapon_TA>();
    if (!weapons) return;
    Link(story, timelines.right, weapons->goRightWeapon);
    Link(story, timelines.left, weapons->goLeftWeapon);
    Link(story, timelines.back1, weapons->goBackWeapon1);
    Link(story, timelines.back2, weapons->goBackWeapon2);
}

// For code 21 the sorcerer man takes the warrior man's timelines, while the warrior woman and the
// barbarian keep their own.
void ReLink3MainChar(int code, const Transform& story, uSeqVarFromTA& characters) {
    constexpr int kWarriorMan = 11;
    const Casting casting = Casting::For(code);
    // A code without a model of its own leaves the timelines as they were authored.
    if (casting.player == WARRIOR_MAN && code != kWarriorMan) return;
    for (const BaseModel model : {casting.man, casting.woman, BARBARIAN}) {
        RedirectLink(story, characters[model], TimelinesOf(model));
    }
}

// The cast is relinked only if the story has a USSwitchCharacter_TA event at this path. The pixel
// error event and the GUI are handled independently of it.
void LinkStory(const Transform& story, GameObject& root) {
    if (const auto event =
            FindIn<USSwitchCharacter_TA>(story, "Timelines for US_ROOT/Event Timeline/USSwitchCharacter_TA")) {
        event->goSeqVarFromTA = root;
        // Where the game's scripts are not running there is no player to ask, so the warrior man's
        // code is used.
        const int code = BaseProcLua::Instance() ? CutSceneEvents::GetPlayerCareerAndGender() : 11;
        if (const auto characters = uSeqVarFromTA::Of(root)) ReLink3MainChar(code, story, *characters);
    }
    if (const auto event =
            FindIn<USSetPixelError_TA>(story, "Timelines for US_ROOT/Event Timeline/USSetPixelError_TA")) {
        event->goSeqVarFromTA = root;
    }
    const Handle<Transform> gui = root.transform().Find("GUI_StoryRoot");
    Link(story, "Timelines for GUI_StoryRoot", gui ? &gui->gameObject() : nullptr);
}

// A hard point and the weapon that belongs on it; both are empty for an unknown name or a
// character without uSeqWeapon_TA.
struct Socket {
    Handle<GameObject> hardPoint;
    Handle<GameObject> weapon;
};

Socket SocketOf(const Transform& character, std::string_view sHPName) {
    const auto weapons = character.GetComponent<uSeqWeapon_TA>();
    if (!weapons) return {};
    if (sHPName == "HP_right") return {weapons->goHP_right, weapons->goRightWeapon};
    if (sHPName == "HP_left") return {weapons->goHP_left, weapons->goLeftWeapon};
    return sHPName == "HP_back" ? Socket{weapons->goHP_back, weapons->goBackWeapon1} : Socket{};
}

// The weapon gives way, or without one everything that is not a fresh clone.
void Vacate(const Socket& socket) {
    // The name is copied before the loop, since the weapon itself can be among the children
    // destroyed.
    const std::optional<std::string> weapon = socket.weapon ? std::optional(socket.weapon->name()) : std::nullopt;
    for (const Handle<Transform>& child : socket.hardPoint->transform().children()) {
        if (child && !Contains(child->name(), "Clone") && (!weapon || child->name() == *weapon)) {
            DestroyImmediate(child->gameObject());
        }
    }
}

// Clears the hard point before the copy is made, so the copy cannot be taken for the old weapon.
// An entry without a prefab or a matching hard point changes nothing.
void Attach(const ChildObject& entry, const Transform& character, const Transform& story) {
    const Socket socket = SocketOf(character, entry.sHPName);
    if (!socket.hardPoint || !entry.goChildObject) return;
    Vacate(socket);
    GameObject& copy = Instantiate(*entry.goChildObject, &socket.hardPoint->transform());
    // The pose is relative to the hard point, which is already the parent.
    copy.transform().SetLocalPose(entry.v3ChildObjPos, entry.qtChildObjRot, entry.v3ChildObjScale);

    // "l_2101_uSeq" carries "Torch_l2101", which the story knows by its reference model, as "Torch_l1101".
    std::vector<std::string> parts = Split(character.name(), '_');
    // A name with fewer than two parts is filled up with empty ones, so that parts[1] can be read
    // below.
    parts.resize(2);
    const auto nameFor = [&](std::string_view model) {
        return Format("{0}_{1}{2}", entry.goChildObject->root().name(), parts[0], model);
    };
    // Men and women of all careers share the 1101 timelines; the barbarian's reference is his own
    // model, 6101.
    const char* reference = parts[0] == "l" || parts[0] == "m" ? "1101" : parts[0] == "x" ? "6101" : "";
    copy.SetName(nameFor(parts[1]));
    // The copy keeps its real model in its name, while the lookup uses the reference:
    // "Torch_l2101" is linked to "Timelines for Torch_l1101".
    Link(story, Format("Timelines for {0}", nameFor(reference)).c_str(), copy);
}

}  // namespace

void ChildObject::Describe(Type<ChildObject>& type) {
    type.Field("goChildObject", &ChildObject::goChildObject, Stored)
        .Field("sHPName", &ChildObject::sHPName, Stored)
        .Field("v3ChildObjPos", &ChildObject::v3ChildObjPos, Stored)
        .Field("qtChildObjRot", &ChildObject::qtChildObjRot, Stored)
        .Field("v3ChildObjScale", &ChildObject::v3ChildObjScale, Stored);
}

void GetUSRootInfo_TA::Awake() {
    const Handle<US_Root> root = US_Root::Instance();
    if (!root) return;
    // Must come before the linking, which reads the characters from the root, and before the walk
    // over the common object's children.
    US_Root_3Main::CreateMainChar(root->gameObject());
    // Without its story a sequence has nothing to point at the main characters, nor to name their attachments by.
    if (transform().childCount() == 0) {
        return VQDebug::LogErrorFormat("GetUSRootInfo_TA: the sequence {0} has no story (its first child)", name());
    }
    const Transform& story = transform().GetChild(0);
    // A sequence the root does not list keeps its authored links, but its extra objects are still
    // attached below.
    if (std::ranges::count(root->Sequences, name(), &SequenceData::SequenceName) > 0)
        LinkStory(story, root->gameObject());

    const Handle<Transform> commonObject = US_Root::CommonObject();
    if (!commonObject) return;
    // Each entry is offered to every child; SocketOf turns away those that carry no weapons
    // component.
    for (const Handle<Transform>& character : commonObject->children()) {
        for (const ChildObject& entry : arrChildObj) Attach(entry, *character, story);
    }
}

void GetUSRootInfo_TA::Describe(Type<GetUSRootInfo_TA>& type) {
    type.Extends<Behaviour>().Field("arrChildObj", &GetUSRootInfo_TA::arrChildObj, Stored);
}

}  // namespace kavrix
