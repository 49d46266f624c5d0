/*
 * Reads the shipped settings file on the first query and answers later ones from a map keyed by
 * section and key. Integer queries go through the text query and parse its answer.
 */
#include "app/settings/proj_setting_reader.h"

#include <ini.h>

#include "core/vq_debug.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// The parser's own limit of 200 would cut a public key in two.
constexpr int kLongestLine = 8192;

}  // namespace

ProjSettingReader& ProjSettingReader::Instance() { return PerRun<ProjSettingReader>(); }

// A missing file returns before _inited is set, which is why the next query tries again. A line
// that is not understood is only logged: what was read stays, and the file counts as loaded.
void ProjSettingReader::Load() {
    const auto file = Resources::Load<TextAsset>("_projSettings.ini");
    if (!file) {
        VQDebug::LogError("_projSettings.ini load error");
        return;
    }
    // The parser would take an indented line for the rest of the value above it.
    std::vector<std::string> lines = SplitLines(file->text());
    for (std::string& line : lines) line = std::string(TrimStart(line));

    // Captures nothing, so that it converts to the parser's C callback; the map arrives through
    // the user pointer instead. A repeated key keeps its last value.
    const auto keep = [](void* values, const char* section, const char* key, const char* value) {
        (*static_cast<Values*>(values))[{section, key}] = value ? value : "";
        // Nonzero tells the parser that the entry was accepted.
        return 1;
    };
    const std::string text = Join(lines, "\n");
    // Must be set before the parse call to have an effect on it.
    ini_max_line = kLongestLine;
    const int badLine = ini_parse_string(text.c_str(), keep, &_iniData);
    if (badLine != 0) VQDebug::LogErrorFormat("_projSettings.ini: line {0} is not understood", badLine);
    _inited = true;
}

std::string ProjSettingReader::getValue(const std::string& section, const std::string& key,
                                        const std::string& defaultValue) {
    if (!_inited) Load();
    const auto found = _iniData.find({section, key});
    return found == _iniData.end() ? defaultValue : found->second;
}

int ProjSettingReader::getValue(const std::string& section, const std::string& key, int defaultValue) {
    // The default travels as text, so an absent key parses back to it without being logged.
    const std::string text = getValue(section, key, ToText(defaultValue));
    if (const auto value = ParseInteger(text)) return *value;
    VQDebug::LogErrorFormat("_projSettings.ini: {0} of [{1}] is not an integer: {2}", key, section, text);
    return defaultValue;
}

}  // namespace kavrix
