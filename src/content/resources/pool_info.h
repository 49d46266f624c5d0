// The records that pooled objects carry. `PoolMgr` files an object by its record's class, and calls `Reset` on the
// hidden object to undo what its last user changed.
#pragma once

#include "engine/scene/game_object.h"

namespace kavrix {

class BasePoolInfo : public Component {
public:
    Handle<GameObject> src;  // the template of an effect
    std::string assetName;
    float idleStartTime = 0;

    virtual void Reset() {}

    static void Describe(Type<BasePoolInfo>& type);

protected:
    BasePoolInfo() = default;

private:
    friend class PoolMgr;

    Ref _template;  // keeps `src` in memory when a change of map empties the caches
    bool _parked = false;
};

// Takes the settings that scripts change, of particle systems, their renderers and animators, from the template again.
class EffectPoolInfo final : public BasePoolInfo {
public:
    void Reset() override;
};

// Ends the fades of its object's level-of-detail group.
class EffectRootPoolInfo final : public BasePoolInfo {
public:
    void Reset() override;
};

class EffectBulletRootPoolInfo final : public BasePoolInfo {};
class EffectDecalRootPoolInfo final : public BasePoolInfo {};
class EffectTraceRootPoolInfo final : public BasePoolInfo {};

void RegisterPoolRecords(TypeRegistry& types);

}  // namespace kavrix
