/*
 * Registers the fields of the model records under fixed names. The flags differ by use: cached
 * hard points and Lua owners are for scripts only, clip sets are stored only, and static model
 * definitions are both.
 */
#include "presentation/characters/model_records.h"

#include "engine/animation/animation_clip.h"
#include "engine/reflect/type.h"

namespace kavrix {

void CachedHPData::Describe(Type<CachedHPData>& type) {
    // Not stored, since it refers to a live transform and a pose measured at run time.
    type.Extends<Object>()
        .Constructor<>()
        .Field("trans", &CachedHPData::trans, Script)
        .Field("origPosition", &CachedHPData::origPosition, Script)
        .Field("origRotation", &CachedHPData::origRotation, Script);
}

void StaticModelDef::Describe(Type<StaticModelDef>& type) {
    // The strings are the outward names of the fields, so changing one breaks the scripts or
    // content that use it.
    type.Extends<Object>()
        .Constructor<>()
        .Field("ID", &StaticModelDef::ID, Script | Stored)
        .Field("BoneBinds", &StaticModelDef::BoneBinds, Script | Stored)
        .Field("_PicID", &StaticModelDef::_PicID, Script | Stored);
}

void AvatarID::Describe(Type<AvatarID>& type) {
    type.Extends<Component>().Field("LuaOwner", &AvatarID::LuaOwner, Script);
}

void ClipsDataHolder::ClipData::Describe(Type<ClipData>& type) {
    type.NativeOnly()
        .Field("sClipName", &ClipData::sClipName, Stored)
        .Field("AnimClipData", &ClipData::AnimClipData, Stored);
}

void ClipsDataHolder::Describe(Type<ClipsDataHolder>& type) {
    type.Extends<DataAsset>().Field("content", &ClipsDataHolder::content, Stored);
}

}  // namespace kavrix
