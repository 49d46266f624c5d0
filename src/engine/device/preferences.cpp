/*
 * Keeps typed values by key in one Store per run. The first access that needs the store loads the
 * file, getters and setters then work in memory, and Save or the store's end writes everything
 * back if something changed. Keys and texts pass through Escape on the way out and Unescape on the
 * way in, so both must change together.
 */
#include "engine/device/preferences.h"

#include <map>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/base/application.h"
#include "engine/base/engine_log.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/math.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace kavrix {
namespace {

using Entry = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Entry, std::less<>>;

// Scripts may store any bytes, and JSON holds only UTF-8.
constexpr std::string_view kBytesMark = "base64:";

// Text that already starts with the mark is encoded too, or Unescape would take it for Base64. So
// "base64:x" is stored as "base64:YmFzZTY0Ong=".
std::string Escape(const std::string& text) {
    return IsValidUtf8(text) && !text.starts_with(kBytesMark) ? text
                                                              : std::string(kBytesMark) + ToBase64(AsBytes(text));
}

std::string Unescape(const std::string& text) {
    if (!text.starts_with(kBytesMark)) return text;
    const auto bytes = FromBase64(WithoutPrefix(text, kBytesMark));
    if (!bytes) throw std::runtime_error("a text is not Base64");
    return std::string(AsText(*bytes));
}

// JSON has no NaN or infinity: the library would write null, which ParseEntry refuses, and the
// whole file would be lost with it. Clamping comes before the cast, as 1e39 does not fit a float.
float Finite(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : static_cast<float>(Mathf::Clamp(value, -kLargest, kLargest));
}

Entry ParseEntry(const nlohmann::json& value) {
    if (value.is_string()) return Unescape(value.get<std::string>());
    // A whole float is written as 2.0 and not 2, so it comes back as a float and GetFloat still
    // finds it.
    if (value.is_number_float()) return Finite(value.get<double>());
    // The comparison refuses integers that do not fit an int: 3000000000 changes when it is
    // narrowed and no longer equals itself.
    if (value.is_number_integer() && value.get<double>() == value.get<int>()) return value.get<int>();
    throw std::runtime_error("a value is no integer, float or text");
}

Entries Parse(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which is no object either and so
    // ends in the same error.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    // The parser's own message would quote the content.
    if (!document.is_object()) throw std::runtime_error("it is no JSON object");
    Entries entries;
    // One bad entry throws away the whole result, so a file is taken completely or not at all.
    for (const auto& [key, value] : document.items()) entries[Unescape(key)] = ParseEntry(value);
    return entries;
}

std::string Serialize(const Entries& entries) {
    auto document = nlohmann::json::object();
    for (const auto& [key, entry] : entries) {
        nlohmann::json& value = document[Escape(key)];
        if (const auto* text = std::get_if<std::string>(&entry)) value = Escape(*text);
        if (const auto* number = std::get_if<int>(&entry)) value = *number;
        if (const auto* number = std::get_if<float>(&entry)) value = *number;
    }
    return document.dump(2) + "\n";
}

class Store {
public:
    Store() {
        const std::filesystem::path& folder = Application::settings().dataDirectory;
        if (folder.empty()) return;
        // Without a folder the path stays empty, and Save then reports success without writing.
        _file = folder / "preferences.json";
        if (std::error_code error; std::filesystem::exists(_file, error)) Load();
    }
    ~Store() { Save(); }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = _entries.find(key);
        const T* value = found == _entries.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    bool Has(std::string_view key) const { return _entries.contains(key); }

    // Marks the store as changed before the caller edits it, even if the edit turns out to alter
    // nothing.
    Entries& Change() {
        _changed = true;
        return _entries;
    }

    bool Save() {
        if (!_changed || _file.empty()) return true;
        try {
            WriteFileAtomically(_file, Serialize(_entries), FileAccess::OwnerOnly);
            // Reached only when the write did not throw. After a failure the mark stays, so the
            // next Save or the destructor tries again.
            _changed = false;
        } catch (const std::exception& error) {
            EngineLog::Error(Format("The preferences were not saved: {0}", error.what()));
        }
        return !_changed;
    }

private:
    void Load() {
        try {
            const auto text = ReadFileText(_file);
            if (!text) throw std::runtime_error("it cannot be read");
            // Assigned only after a full parse, so a damaged file leaves the entries empty.
            _entries = Parse(*text);
        } catch (const std::exception& error) {
            EngineLog::Error(Format("{0} is damaged ({1}) and is set aside", _file, error.what()));
            SetFileAside(_file);
        }
    }

    std::filesystem::path _file;
    Entries _entries;
    bool _changed = false;
};

void Set(std::string_view key, Entry entry) { PerRun<Store>().Change()[std::string(key)] = std::move(entry); }

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return PerRun<Store>().Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return PerRun<Store>().Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The fallback's type selects the kind that Get looks for, so the view must become a
    // std::string, as the entries hold it.
    return PerRun<Store>().Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, Finite(value)); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return PerRun<Store>().Has(key); }

void Preferences::DeleteKey(std::string_view key) { PerRun<Store>().Change().erase(std::string(key)); }

void Preferences::DeleteAll() { PerRun<Store>().Change().clear(); }

bool Preferences::Save() {
    // Looks for a store without making one: if none exists, nothing was set and there is nothing
    // to write.
    auto* store = FindPerRun<Store>();
    return !store || store->Save();
}

void Preferences::Describe(Type<Preferences>& type) {
    // A function pointer carries no default arguments, so the fallbacks of the header are repeated
    // here and must be kept in step.
    type.Static("GetInt", &GetInt).Defaults(0);
    type.Static("GetFloat", &GetFloat).Defaults(0);
    type.Static("GetString", &GetString).Defaults("");
    type.Static("SetInt", &SetInt)
        .Static("SetFloat", &SetFloat)
        .Static("SetString", &SetString)
        .Static("HasKey", &HasKey)
        .Static("DeleteKey", &DeleteKey)
        .Static("DeleteAll", &DeleteAll)
        .Static("Save", &Preferences::Save);
}

}  // namespace kavrix
