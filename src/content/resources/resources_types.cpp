/*
 * Enters the types of the resource code into the reflection registry in one chain, each under its
 * own name, and then passes the same registry on to RegisterPoolRecords.
 */
#include "content/resources/resources_types.h"

#include "content/resources/asset_bundle_manager.h"
#include "content/resources/cache_manager.h"
#include "content/resources/pool_mgr.h"
#include "content/resources/res_mgr.h"
#include "content/resources/resources_path.h"
#include "content/resources/scene_mgr_new_ver.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterResourcesTypes(TypeRegistry& types) {
    // The names are plain strings that the compiler does not compare with the types: renaming a
    // class leaves its registered name as it was, and a new type is unknown to the registry until
    // it gets its own Add.
    types.Add<PatchHostData>("PatchHostData")
        .Add<ResourcesPath>("ResourcesPath")
        .Add<IVQAsyncOperation>("IVQAsyncOperation")
        .Add<IUniqueObjectOperation>("IUniqueObjectOperation")
        .Add<AssetBundleOP>("AssetBundleOP")
        .Add<AssetBundleManager>("AssetBundleManager")
        .Add<AbResultNew>("AbResultNew")
        .Add<StringHolder>("StringHolder")
        .Add<LuaScriptHolder>("LuaScriptHolder")
        .Add<LuaFileDataHolder>("LuaFileDataHolder")
        .Add<LuaFileListHolder>("LuaFileListHolder")
        .Add<ResMgr>("ResMgr")
        .Add<CacheManager>("CacheManager")
        .Add<PoolMgr>("PoolMgr")
        .Add<SceneMgrNewVer>("SceneMgrNewVer");
    RegisterPoolRecords(types);
}

}  // namespace kavrix
