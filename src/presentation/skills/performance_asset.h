// The tree that says how a skill is presented: a root holds one composite for each moment of the skill, and a composite
// holds timed leaves (performance_leaves.h). A node owns its children; a script may leave gaps in the lists.
#pragma once

#include <vector>

#include "engine/reflect/asset.h"
#include "presentation/skills/performance_enums.h"

namespace kavrix {

struct PerformanceAssetComposite;
struct PerformanceAssetLeaf;

struct PerformanceAssetBase : DataAsset {
    int nodeID = 0;
    std::string editorDesc;

    // Sets the field that names the node's kind.
    virtual void Initialize() {}
    // With all nodes below it.
    std::shared_ptr<PerformanceAssetBase> Clone() const;
    // Only leaves count.
    virtual int GetMaxNodeID() const { return nodeID; }
    // Numbers this node, and for a group all below it; answers the next free number.
    virtual int SetNewNodeID(int id);
    std::string GetEditorDesc() const { return editorDesc.empty() ? "" : "(" + editorDesc + ")"; }

    // Null for a number that names no class.
    static std::shared_ptr<PerformanceAssetLeaf> CreateNodeLeafByType(int type);
    static std::shared_ptr<PerformanceAssetComposite> CreateNodeCompositeByType(int type);

    static void Describe(Type<PerformanceAssetBase>& type);

protected:
    PerformanceAssetBase() = default;

    template <class Node>
    static std::shared_ptr<Node> Make() {
        auto node = std::make_shared<Node>();
        node->Initialize();
        return node;
    }
};

struct PerformanceAssetLeaf : PerformanceAssetBase {
    int pType = 0;  // PerformanceType

    // A stored leaf need not repeat what its class says.
    void OnLoaded() override;
    static void Describe(Type<PerformanceAssetLeaf>& type);

protected:
    PerformanceAssetLeaf() = default;
};

template <class Leaf, Performance::PerformanceType kType>
struct PerformanceLeafOf : PerformanceAssetLeaf {
    static std::shared_ptr<Leaf> New() { return Make<Leaf>(); }
    void Initialize() override { pType = static_cast<int>(kType); }
};

// Its walks throw when a script has put it inside itself.
struct PerformanceAssetGroup final : PerformanceLeafOf<PerformanceAssetGroup, Performance::PerformanceType::Group> {
    float delaytime = 0;
    std::vector<std::shared_ptr<PerformanceAssetLeaf>> nodes;

    int GetMaxNodeID() const override;
    int SetNewNodeID(int id) override;

    static void Describe(Type<PerformanceAssetGroup>& type);

private:
    mutable bool _walking = false;
};

struct PerformanceAssetComposite : PerformanceAssetBase {
    int triggerType = 0;  // TriggerType
    int triggerParam = 0;
    std::vector<std::shared_ptr<PerformanceAssetLeaf>> nodes;
    float editorDelay = 0;

    int GetMaxNodeID() const override;

    void OnLoaded() override;
    static void Describe(Type<PerformanceAssetComposite>& type);

protected:
    PerformanceAssetComposite() = default;
};

template <Performance::TriggerType kTrigger>
struct PerformanceTrigger final : PerformanceAssetComposite {
    static std::shared_ptr<PerformanceTrigger> New() { return Make<PerformanceTrigger>(); }
    void Initialize() override { triggerType = static_cast<int>(kTrigger); }

    static void Describe(Type<PerformanceTrigger>& type);
};

using PerformanceAssetCast = PerformanceTrigger<Performance::TriggerType::Cast>;
using PerformanceAssetFire = PerformanceTrigger<Performance::TriggerType::Fire>;
using PerformanceAssetHit = PerformanceTrigger<Performance::TriggerType::Hit>;

struct PerformanceAssetRoot final : PerformanceAssetBase {
    std::vector<std::shared_ptr<PerformanceAssetComposite>> nodes;

    static std::shared_ptr<PerformanceAssetRoot> New() { return Make<PerformanceAssetRoot>(); }
    int GetMaxNodeID() const override;
    bool IsChildTriggerTypeExist(int triggerType) const;

    static void Describe(Type<PerformanceAssetRoot>& type);
};

}  // namespace kavrix
