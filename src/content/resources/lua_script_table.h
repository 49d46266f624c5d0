// The part of ResMgr that serves the scripts: the Lua bundle's file list, and each script unscrambled by its name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/ordered_map.h"
#include "engine/reflect/asset.h"

namespace kavrix {

class AssetBundleOP;

// One stored script.
struct LuaScriptHolder : DataAsset {
    Bytes data1;  // key bytes
    Bytes data2;  // the text, scrambled

    static void Describe(Type<LuaScriptHolder>& type);
};

struct LuaFileDataHolder {
    std::string data1;  // the asset that holds the script
    Bytes data2;        // key bytes
    Bytes data3;        // the script's name, scrambled

    static void Describe(Type<LuaFileDataHolder>& type);
};

// The stored list of the scripts.
struct LuaFileListHolder : DataAsset {
    std::optional<std::vector<LuaFileDataHolder>> files;

    static void Describe(Type<LuaFileListHolder>& type);
};

struct LuaFileData {
    std::string sRealName;
    std::string sHashName;
    bool bLoad = false;  // handed out, or of those that the start does not wait for
};

class LuaScriptTable {
public:
    // Takes the file list from the Lua bundle; false when there is none.
    bool LoadLuaScript();
    // Builds the table from the list; the Lua host takes its scripts from it from then on. False when an entry gives
    // no name; the others are entered all the same.
    bool ProcessFileList();
    bool IsLoadLuaFinish(int& iCur, int& iMax) const;

    // The script's text; nothing when it is not listed, missing or damaged.
    std::optional<std::string> GetLuaScript(std::string_view sRealName);
    void ShowLuaFileList() const;

    std::shared_ptr<AssetBundleOP> LuaBundleOP;
    bool bFileListReady = false;

protected:
    void DropScripts();

private:
    std::shared_ptr<LuaFileListHolder> _LuaFileList;
    OrderedMap<std::string, LuaFileData> _LuaFileLists;
};

}  // namespace kavrix
