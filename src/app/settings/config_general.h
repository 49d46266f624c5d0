// The general configuration: a data asset among the built-in resources, which the engine hub loads.
#pragma once

#include <string>

#include "engine/reflect/asset.h"

namespace kavrix {

class ConfigGeneral : public DataAsset {
public:
    // The run's own; null until the hub has loaded it, and when the application has none.
    static std::shared_ptr<ConfigGeneral>& Loaded();
    // Its `BundleVersion`; empty without one.
    static std::string ApplicationVersion() { return Loaded() ? Loaded()->BundleVersion : ""; }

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
