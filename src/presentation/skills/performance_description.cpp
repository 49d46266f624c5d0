// The one description of the presentation tree, which serves stored files, cloning, the scripts and the editor's rows.
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"
#include "presentation/skills/performance_leaves.h"

namespace kavrix {
namespace {

// Plain members and child lists alike carry these two flags, so what a file keeps a script can
// reach too.
constexpr Use kNodeField = Stored | Script;

// Children that the node has already stay, before the source's.
template <class Node>
void InitializeFrom(Node& node, const Node& source) {
    // Decided at compile time: the root, the triggers and the group have a list of children and
    // merge it, other leaves are simply overwritten.
    if constexpr (requires { node.nodes; }) {
        // A copy, since CopyMembers replaces the list. A node holding A and B that is initialized
        // from one holding C ends with A, B, C.
        const auto kept = node.nodes;
        CopyMembers(source, node);
        node.nodes.insert(node.nodes.begin(), kept.begin(), kept.end());
    } else {
        CopyMembers(source, node);
    }
}

// Serves only classes that can be made, since Node::New must exist: the concrete leaves, the
// triggers and the root. It gives back `type`, so that the caller can chain its own fields. The
// Initialize registered here takes a source node, unlike the base's, which takes nothing.
template <class Base, class Node>
Type<Node>& DescribeNode(Type<Node>& type) {
    return type.template Extends<Base>().Static("New", &Node::New).Method("Initialize", &InitializeFrom<Node>);
}

// Node must have a `nodes` list. The getter behind nodesArray answers a copy of that list with the
// same children in it: adding to the copy leaves the node as it was, while changing a child
// changes the node's own.
template <class Node>
void DescribeChildren(Type<Node>& type) {
    type.Field("nodes", &Node::nodes, kNodeField | Owned).Property("nodesArray", [](const Node& node) {
        return node.nodes;
    });
}

}  // namespace

void PerformanceAssetBase::Describe(Type<PerformanceAssetBase>& type) {
    using Node = PerformanceAssetBase;
    // The virtual methods are registered once: a call through a pointer to a virtual member
    // reaches the override, so GetMaxNodeID on a group runs the group's walk. There is no New
    // here, because the base is not made on its own.
    type.Extends<DataAsset>()
        .Field("nodeID", &Node::nodeID, kNodeField)
        .Field("editorDesc", &Node::editorDesc, kNodeField)
        .Method("Initialize", &Node::Initialize)
        .Method("Clone", &Node::Clone)
        .Method("GetMaxNodeID", &Node::GetMaxNodeID)
        .Method("SetNewNodeID", &Node::SetNewNodeID)
        .Method("GetEditorDesc", &Node::GetEditorDesc)
        .Static("CreateNodeLeafByType", &Node::CreateNodeLeafByType)
        .Static("CreateNodeCompositeByType", &Node::CreateNodeCompositeByType);
}

void PerformanceAssetRoot::Describe(Type<PerformanceAssetRoot>& type) {
    DescribeNode<PerformanceAssetBase>(type).Method("IsChildTriggerTypeExist",
                                                    &PerformanceAssetRoot::IsChildTriggerTypeExist);
    DescribeChildren(type);
}

void PerformanceAssetComposite::Describe(Type<PerformanceAssetComposite>& type) {
    using Node = PerformanceAssetComposite;
    // Written out instead of using DescribeNode, which needs a New that this class lacks. The
    // triggers get these fields by extending it.
    type.Extends<PerformanceAssetBase>()
        .Field("triggerType", &Node::triggerType, kNodeField)
        .Field("triggerParam", &Node::triggerParam, kNodeField)
        .Field("editorDelay", &Node::editorDelay, kNodeField);
    DescribeChildren(type);
}

template <Performance::TriggerType kTrigger>
void PerformanceTrigger<kTrigger>::Describe(Type<PerformanceTrigger>& type) {
    // A trigger adds no fields; what it adds is New, and an Initialize with a source, for its own
    // type.
    DescribeNode<PerformanceAssetComposite>(type);
}

// Describe is defined in this source file, where other files can't instantiate it. These lines
// create it for the three triggers; a further trigger needs its own line, or the program won't
// link.
template struct PerformanceTrigger<Performance::TriggerType::Cast>;
template struct PerformanceTrigger<Performance::TriggerType::Fire>;
template struct PerformanceTrigger<Performance::TriggerType::Hit>;

void PerformanceAssetLeaf::Describe(Type<PerformanceAssetLeaf>& type) {
    // pType is stored although the class implies it. A file may leave it out, and OnLoaded then
    // sets it from the class.
    type.Extends<PerformanceAssetBase>().Field("pType", &PerformanceAssetLeaf::pType, kNodeField);
}

// A group is both a timed leaf and a parent, so it goes through both helpers. Its Initialize
// therefore puts the source's children after its own, where other leaves have no list to merge.
void PerformanceAssetGroup::Describe(Type<PerformanceAssetGroup>& type) {
    DescribeNode<PerformanceAssetLeaf>(type).Field("delaytime", &PerformanceAssetGroup::delaytime, kNodeField);
    DescribeChildren(type);
}

// The pattern for the leaves below: nodeID, editorDesc and pType come from the bases, and a leaf
// lists just its own members. A member left out here is unknown to files, clones, scripts and the
// editor's rows, although the code still compiles.
void PerformanceAssetAction::Describe(Type<PerformanceAssetAction>& type) {
    using Node = PerformanceAssetAction;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("anim", &Node::anim, kNodeField)
        .Field("target", &Node::target, kNodeField)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("rate", &Node::rate, kNodeField)
        .Field("fadein", &Node::fadein, kNodeField)
        .Field("fadeout", &Node::fadeout, kNodeField)
        .Field("partmode", &Node::partmode, kNodeField)
        .Field("partstart", &Node::partstart, kNodeField)
        .Field("partend", &Node::partend, kNodeField)
        .Field("holdtime", &Node::holdtime, kNodeField);
}

// Name and member pointer are paired by hand, and the compiler can't notice a swap: "positionz"
// bound to positionx compiles, as both are floats. `hp` is registered as text, `part` as an
// integer.
void PerformanceAssetEffect::Describe(Type<PerformanceAssetEffect>& type) {
    using Node = PerformanceAssetEffect;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("asset", &Node::asset, kNodeField)
        .Field("target", &Node::target, kNodeField)
        .Field("part", &Node::part, kNodeField)
        .Field("hp", &Node::hp, kNodeField)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("playtime", &Node::playtime, kNodeField)
        .Field("rate", &Node::rate, kNodeField)
        .Field("repeat", &Node::repeat, kNodeField)
        .Field("positionz", &Node::positionz, kNodeField)
        .Field("positionx", &Node::positionx, kNodeField)
        .Field("positiony", &Node::positiony, kNodeField)
        .Field("scale", &Node::scale, kNodeField)
        .Field("usetargetrotation", &Node::usetargetrotation, kNodeField)
        .Field("rotationx", &Node::rotationx, kNodeField)
        .Field("rotationy", &Node::rotationy, kNodeField)
        .Field("rotationz", &Node::rotationz, kNodeField)
        .Field("isfollow", &Node::isfollow, kNodeField)
        .Field("fadeouttime", &Node::fadeouttime, kNodeField)
        .Field("maxvisibledistance", &Node::maxvisibledistance, kNodeField)
        .Field("noautoscale", &Node::noautoscale, kNodeField);
}

// The two ends repeat the same kinds of member under the prefixes `source` and `target`; a line
// copied from one to the other needs both the name and the pointer changed.
void PerformanceAssetBullet::Describe(Type<PerformanceAssetBullet>& type) {
    using Node = PerformanceAssetBullet;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("asset", &Node::asset, kNodeField)
        .Field("source", &Node::source, kNodeField)
        .Field("sourcepart", &Node::sourcepart, kNodeField)
        .Field("sourcehp", &Node::sourcehp, kNodeField)
        .Field("target", &Node::target, kNodeField)
        .Field("targetpart", &Node::targetpart, kNodeField)
        .Field("targethp", &Node::targethp, kNodeField)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("flytime", &Node::flytime, kNodeField)
        .Field("speed", &Node::speed, kNodeField)
        .Field("scale", &Node::scale, kNodeField)
        .Field("sourcepositionx", &Node::sourcepositionx, kNodeField)
        .Field("sourcepositiony", &Node::sourcepositiony, kNodeField)
        .Field("sourcepositionz", &Node::sourcepositionz, kNodeField)
        .Field("targetpositionx", &Node::targetpositionx, kNodeField)
        .Field("targetpositiony", &Node::targetpositiony, kNodeField)
        .Field("targetpositionz", &Node::targetpositionz, kNodeField)
        .Field("useservertime", &Node::useservertime, kNodeField)
        .Field("isfollow", &Node::isfollow, kNodeField)
        .Field("fadeouttime", &Node::fadeouttime, kNodeField)
        .Field("maxvisibledistance", &Node::maxvisibledistance, kNodeField);
}

// `scalingrete` is spelled as the member is. The quoted name is the one scripts use, so changing
// it means changing them too.
void PerformanceAssetDecal::Describe(Type<PerformanceAssetDecal>& type) {
    using Node = PerformanceAssetDecal;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("asset", &Node::asset, kNodeField)
        .Field("target", &Node::target, kNodeField)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("playtime", &Node::playtime, kNodeField)
        .Field("radius", &Node::radius, kNodeField)
        .Field("positionz", &Node::positionz, kNodeField)
        .Field("positionx", &Node::positionx, kNodeField)
        .Field("positiony", &Node::positiony, kNodeField)
        .Field("usetargetrotation", &Node::usetargetrotation, kNodeField)
        .Field("rotationy", &Node::rotationy, kNodeField)
        .Field("autoturn", &Node::autoturn, kNodeField)
        .Field("isfollow", &Node::isfollow, kNodeField)
        .Field("scaling", &Node::scaling, kNodeField)
        .Field("scalingrete", &Node::scalingrete, kNodeField);
}

// The same two fields as in PerformanceAssetHide. Each class declares them itself, with no shared
// base, so a change to one leaves the other alone.
void PerformanceAssetMove::Describe(Type<PerformanceAssetMove>& type) {
    using Node = PerformanceAssetMove;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("playtime", &Node::playtime, kNodeField);
}

void PerformanceAssetBeHit::Describe(Type<PerformanceAssetBeHit>& type) {
    using Node = PerformanceAssetBeHit;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("fragment", &Node::fragment, kNodeField)
        .Field("interval", &Node::interval, kNodeField)
        .Field("damageprop", &Node::damageprop, kNodeField);
}

// Of the integers here only `target` refers to an enumeration; `mode` and `num` are passed on as
// bare numbers.
void PerformanceAssetCameraShake::Describe(Type<PerformanceAssetCameraShake>& type) {
    using Node = PerformanceAssetCameraShake;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("target", &Node::target, kNodeField)
        .Field("mode", &Node::mode, kNodeField)
        .Field("num", &Node::num, kNodeField)
        .Field("positionx", &Node::positionx, kNodeField)
        .Field("positiony", &Node::positiony, kNodeField)
        .Field("positionz", &Node::positionz, kNodeField)
        .Field("rotationx", &Node::rotationx, kNodeField)
        .Field("rotationy", &Node::rotationy, kNodeField)
        .Field("rotationz", &Node::rotationz, kNodeField)
        .Field("frequency", &Node::frequency, kNodeField)
        .Field("decrease", &Node::decrease, kNodeField);
}

void PerformanceAssetHide::Describe(Type<PerformanceAssetHide>& type) {
    using Node = PerformanceAssetHide;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("playtime", &Node::playtime, kNodeField);
}

void PerformanceAssetSound::Describe(Type<PerformanceAssetSound>& type) {
    using Node = PerformanceAssetSound;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("target", &Node::target, kNodeField)
        .Field("sound", &Node::sound, kNodeField)
        .Field("soundlength", &Node::soundlength, kNodeField)
        .Field("soundtimes", &Node::soundtimes, kNodeField)
        .Field("soundinterval", &Node::soundinterval, kNodeField)
        .Field("delaytime", &Node::delaytime, kNodeField);
}

void PerformanceAssetHideWeapon::Describe(Type<PerformanceAssetHideWeapon>& type) {
    using Node = PerformanceAssetHideWeapon;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("playtime", &Node::playtime, kNodeField)
        .Field("index", &Node::index, kNodeField);
}

// All leaves have a delaytime, yet each declares and registers it itself: PerformanceAssetLeaf has
// none, so C++ code can't read it through a pointer to the base.
void PerformanceAssetSpecialHit::Describe(Type<PerformanceAssetSpecialHit>& type) {
    using Node = PerformanceAssetSpecialHit;
    DescribeNode<PerformanceAssetLeaf>(type).Field("delaytime", &Node::delaytime, kNodeField);
}

// Has the effect's target, part and hp, but no rate, repeat or rotation; a script that treats both
// alike must do without them.
void PerformanceAssetTrace::Describe(Type<PerformanceAssetTrace>& type) {
    using Node = PerformanceAssetTrace;
    DescribeNode<PerformanceAssetLeaf>(type)
        .Field("asset", &Node::asset, kNodeField)
        .Field("target", &Node::target, kNodeField)
        .Field("part", &Node::part, kNodeField)
        .Field("hp", &Node::hp, kNodeField)
        .Field("delaytime", &Node::delaytime, kNodeField)
        .Field("playtime", &Node::playtime, kNodeField)
        .Field("speed", &Node::speed, kNodeField)
        .Field("radius", &Node::radius, kNodeField)
        .Field("positionz", &Node::positionz, kNodeField)
        .Field("positionx", &Node::positionx, kNodeField)
        .Field("positiony", &Node::positiony, kNodeField)
        .Field("scale", &Node::scale, kNodeField)
        .Field("autoturn", &Node::autoturn, kNodeField);
}

}  // namespace kavrix
