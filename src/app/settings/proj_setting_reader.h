// The project settings that ship in the application as "_projSettings.ini". While the file is missing, every query
// looks for it again and answers its default.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace kavrix {

class ProjSettingReader {
public:
    static ProjSettingReader& Instance();

    std::string getValue(const std::string& section, const std::string& key, const std::string& defaultValue);
    // A value that is not a decimal integer is logged and counts as absent.
    int getValue(const std::string& section, const std::string& key, int defaultValue);

private:
    using Values = std::map<std::pair<std::string, std::string>, std::string>;  // by section and key

    void Load();

    bool _inited = false;
    Values _iniData;
};

}  // namespace kavrix
