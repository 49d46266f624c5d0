// The general configuration: a data asset among the built-in resources, which the engine hub loads and keeps.
#pragma once

#include <string>

#include "engine/reflect/asset.h"

namespace kavrix {

class ConfigGeneral : public DataAsset {
public:
    int TargetFrameRate() const { return _targetFrameRate; }
    int MaximumAvailableDiskSpace() const { return _maximumAvailableDiskSpace; }

    std::string AppName;
    std::string BundleVersion;  // the application's version, as the patch host's lists know it
    std::string UnityVersion;
    std::string BuildVersionNumber;
    std::string BuildTime;
    std::string BuildNumber;

    static void Describe(Type<ConfigGeneral>& type);

private:
    int _targetFrameRate = 0;
    int _maximumAvailableDiskSpace = 0;
};

}  // namespace kavrix
