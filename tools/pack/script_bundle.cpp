#include "pack/script_bundle.h"

#include <lua.hpp>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/hash.h"
#include "engine/base/text.h"
#include "engine/reflect/serializer.h"

namespace kavrix::pack {
namespace {

constexpr std::size_t kKeyLength = 16;
constexpr std::size_t kNameKeyPlaces = 10;

// Derived from the script's name, so that packing repeats itself. No byte is 0, which would scramble nothing, and the
// first is the index of another.
Bytes KeyBytes(std::string_view purpose, const std::string& scriptName) {
    Bytes key = Sha256(AsBytes(std::string(purpose) + scriptName));
    key.resize(kKeyLength);
    for (std::uint8_t& byte : key) byte |= 0x80;
    key[0] = static_cast<std::uint8_t>(1 + key[0] % (kKeyLength - 1));
    return key;
}

std::string Scrambled(std::string_view text, std::uint8_t keyByte) {
    Bytes bytes = ToBytes(text);
    for (std::uint8_t& byte : bytes) byte ^= keyByte;
    return ToBase64(bytes);
}

Json ScriptHolder(const std::string& scriptName, std::string_view text) {
    const Bytes key = KeyBytes("text:", scriptName);
    return {{"type", "LuaScriptHolder"}, {"data1", ToBase64(key)}, {"data2", Scrambled(text, key[key[0]])}};
}

Json ListEntry(const std::string& scriptName, const std::string& assetName) {
    const Bytes key = KeyBytes("name:", scriptName);
    const std::uint8_t keyByte = key[key[key[0] % kNameKeyPlaces] % kNameKeyPlaces];
    return {{"data1", assetName}, {"data2", ToBase64(key)}, {"data3", Scrambled(scriptName, keyByte)}};
}

void CheckSyntax(const std::string& source, std::string_view text) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
    if (luaL_loadbuffer(lua.get(), text.data(), text.size(), "=line") != 0) {
        throw SourceError(source, Replace(lua_tostring(lua.get(), -1), "line:", "line "));
    }
}

}  // namespace

FileSet ScrambleScripts(const FileSet& scripts) {
    FileSet files;
    Json entries = Json::array();
    for (const auto& [path, text] : scripts) {
        const std::string source = "scripts/" + path;
        if (!path.ends_with(".lua")) throw SourceError(source, "only .lua files belong in this folder");
        CheckSyntax(source, text);

        const std::string scriptName = Replace(path, "/", ".");
        const std::string assetName = Hash128::Of(AsBytes(scriptName)).ToString();
        if (!files.emplace(assetName + ".asset.json", ScriptHolder(scriptName, text).dump()).second) {
            throw SourceError(source, "another file also has the script name " + scriptName);
        }
        entries.push_back(ListEntry(scriptName, assetName));
    }
    files["filelist.asset.json"] = Json{{"type", "LuaFileListHolder"}, {"files", std::move(entries)}}.dump();
    return files;
}

}  // namespace kavrix::pack
