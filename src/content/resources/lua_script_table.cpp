/*
 * Serves Lua scripts out of a bundle in which names and texts are stored XORed with one byte,
 * picked from key bytes beside them. LoadLuaScript fetches the file list, ProcessFileList turns it
 * into a table from real name to asset name, and GetLuaScript loads a single script through that
 * table and marks it as loaded. They depend on each other in this order, and on LuaBundleOP being
 * set first. IsLoadLuaFinish reads the marks to tell how far loading has come.
 */
#include "content/resources/lua_script_table.h"

#include <algorithm>
#include <array>

#include "app/lua/lua_manager.h"
#include "content/resources/res_mgr.h"
#include "core/text/vq_string.h"
#include "core/vq_debug.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

// Scripts that may be required late or never. The last is the folder of those that come with the bridge.
constexpr std::array kNotAwaited{"3rd.",       "Common.protocal.", "Controller.", "eventlib.",
                                 "events.lua", "Logic.",           "View.",       "Bridge."};

bool IsNotAwaited(std::string_view name) {
    return std::ranges::any_of(kNotAwaited,
                               [&](const char* prefix) { return VQString::CustomStartsWith(name, prefix); });
}

// Follows the key bytes from the first: each of `steps` bytes, modulo `range`, is the index of the next.
std::optional<std::uint8_t> FindKey(const Bytes& keys, int steps, unsigned range) {
    std::size_t index = 0;
    // With keys {12, 4, 1}, two steps and range 10: 12 % 10 leads to index 2, the 1 there to index
    // 1, and the key is 4. An index past the end stops the walk and gives nullopt, as do empty
    // keys.
    for (; steps > 0 && index < keys.size(); --steps) index = keys[index] % range;
    return index < keys.size() ? std::optional(keys[index]) : std::nullopt;
}

std::optional<std::string> Unscramble(const Bytes& scrambled, std::optional<std::uint8_t> key, std::string_view what) {
    if (!key) {
        VQDebug::LogErrorFormat("Too few key bytes for the script {0}", what);
        return std::nullopt;
    }
    std::string text(AsText(scrambled));
    // XOR with the same byte undoes itself: with key 4, 'a' (97) is stored as 'e' (101) and comes
    // back as 'a'.
    for (char& c : text) c = static_cast<char>(c ^ *key);
    return text;
}

}  // namespace

bool LuaScriptTable::LoadLuaScript() {
    // Lowered before anything can fail, so it is down whatever the outcome.
    bFileListReady = false;
    if (!LuaBundleOP) return false;
    _LuaFileList = LuaBundleOP->Load<LuaFileListHolder>("filelist.asset");
    return _LuaFileList && _LuaFileList->files;
}

bool LuaScriptTable::ProcessFileList() {
    _LuaFileLists.clear();
    if (!_LuaFileList || !_LuaFileList->files) return false;
    // Asks for ResMgr at each call instead of capturing this table.
    PerRun<LuaScriptSource>().GetLuaScript = [](std::string_view name) {
        return ResMgr::Instance().GetLuaScript(name);
    };
    bool complete = true;
    for (const LuaFileDataHolder& file : *_LuaFileList->files) {
        // A name that cannot be read becomes empty. Its file is left out and the answer turns
        // false, but the others are still entered.
        const std::string name = Unscramble(file.data3, FindKey(file.data2, 2, 10), file.data1).value_or("");
        if (name.empty()) {
            complete = false;
        } else {
            // Scripts that are not awaited start out as loaded; otherwise IsLoadLuaFinish would
            // wait for files that may never be required.
            _LuaFileLists[name] = {name, file.data1, IsNotAwaited(name)};
        }
    }
    return complete;
}

bool LuaScriptTable::IsLoadLuaFinish(int& iCur, int& iMax) const {
    iCur = static_cast<int>(std::ranges::count_if(_LuaFileLists, [](const auto& entry) { return entry.second.bLoad; }));
    iMax = static_cast<int>(_LuaFileLists.size());
    // An empty table counts as finished, 0 of 0.
    return iCur == iMax;
}

std::optional<std::string> LuaScriptTable::GetLuaScript(std::string_view sRealName) {
    auto entry = _LuaFileLists.find(std::string(sRealName));
    if (entry == _LuaFileLists.end() || !LuaBundleOP) return std::nullopt;
    const auto holder = LuaBundleOP->Load<LuaScriptHolder>(entry->second.sHashName);
    if (!holder) return std::nullopt;
    // A range of 256 leaves a byte as it is, so the first key byte points straight at the key: {2,
    // 8, 5} gives 5.
    std::optional<std::string> text = Unscramble(holder->data2, FindKey(holder->data1, 1, 256), sRealName);
    // Marked only once the text is readable; a script that failed still counts as outstanding.
    if (text) entry.value().bLoad = true;
    return text;
}

void LuaScriptTable::ShowLuaFileList() const {
    std::vector<std::string> loaded, others;
    // The loaded list also names the scripts that were never awaited, whether or not they have
    // been required.
    for (const auto& [name, file] : _LuaFileLists) (file.bLoad ? loaded : others).push_back(name);
    VQDebug::LogWarning("以下檔案已載入");
    VQDebug::Log(Join(loaded, "\n"));
    VQDebug::LogWarning("以下檔案未載入");
    VQDebug::Log(Join(others, "\n"));
}

// From here on GetLuaScript answers nullopt for every name, until the bundle is set and the list
// processed again.
void LuaScriptTable::DropScripts() {
    LuaBundleOP = nullptr;
    _LuaFileList = nullptr;
    _LuaFileLists.clear();
}

void LuaScriptHolder::Describe(Type<LuaScriptHolder>& type) {
    type.Extends<DataAsset>()
        .Field("data1", &LuaScriptHolder::data1, Stored)
        .Field("data2", &LuaScriptHolder::data2, Stored);
}

void LuaFileDataHolder::Describe(Type<LuaFileDataHolder>& type) {
    type.Field("data1", &LuaFileDataHolder::data1, Stored)
        .Field("data2", &LuaFileDataHolder::data2, Stored)
        .Field("data3", &LuaFileDataHolder::data3, Stored);
}

void LuaFileListHolder::Describe(Type<LuaFileListHolder>& type) {
    type.Extends<DataAsset>().Field("files", &LuaFileListHolder::files, Stored);
}

}  // namespace kavrix
