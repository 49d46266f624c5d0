// The version and time of this build, read on first use from the built-in resource "_buildInfo.xml".
#pragma once

#include <string>

namespace kavrix {

class VqBuildInfo {
public:
    static const std::string& buildTime();
    static const std::string& Version();
    static int VersionNumber();
    static const std::string& BuildID();

    static std::string device() { return "__android"; }
    static std::string tagVer() { return Path("/build_version"); }
    static std::string tagVerNumver() { return Path("/build_version_number"); }
    static std::string tagBuildTime() { return Path("/build_time"); }
    static std::string tagBuildUnityVer() { return Path("/build_unity_ver"); }

private:
    static std::string Path(const char* tag) { return "root/" + device() + tag; }
};

}  // namespace kavrix
