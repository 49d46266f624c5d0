// The small records that describe character models to the scripts and to the content.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/scene/game_object.h"

namespace kavrix {

class AnimationClip;

// A hard point: its live transform, and the world pose that it had when it was cached.
struct CachedHPData : Object {
    Handle<Transform> trans;
    Vector3 origPosition;
    Quaternion origRotation;

    static void Describe(Type<CachedHPData>& type);
};

// A weapon or the like, and the hard points that it can hang on, by bone-bind index.
struct StaticModelDef : Object {
    int ID = 0;
    std::vector<std::string> BoneBinds;
    int _PicID = 0;

    static void Describe(Type<StaticModelDef>& type);
};

// Leads the scripts from a scene object back to its Lua owner.
struct AvatarID : Component {
    Value LuaOwner;

    static void Describe(Type<AvatarID>& type);
};

// A stored set of clips, with the names that a character plays them by.
struct ClipsDataHolder : DataAsset {
    struct ClipData {
        std::string sClipName;
        std::shared_ptr<AnimationClip> AnimClipData;

        static void Describe(Type<ClipData>& type);
    };

    std::vector<ClipData> content;

    static void Describe(Type<ClipsDataHolder>& type);
};

}  // namespace kavrix
