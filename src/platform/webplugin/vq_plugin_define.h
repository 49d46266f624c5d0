// The web plug-in's settings, each with a real and a test value; `VQPlugin::TestMode` chooses. Hosts, the client secret
// and the redirect address come from the section [WebPlugin] of the project settings. An address whose host is not set
// is empty.
#pragma once

#include <string>

namespace kavrix {

struct VQPluginDefineEntity {
    std::string ValueReal;
    std::string ValueTest;
};

class VQPluginDefine {
public:
    // "" for an unknown key.
    static std::string Define(const std::string& key);
    static void AddDefnie(const std::string& key, std::string valueReal, std::string ValueTest);
};

}  // namespace kavrix
