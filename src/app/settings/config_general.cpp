/*
 * Keeps the run's shared pointer to the general configuration and describes the asset's fields to
 * the reflection system.
 */
#include "app/settings/config_general.h"

#include "engine/reflect/type.h"

namespace kavrix {

// Handed out by reference, so that the loader assigns the asset through the same call that readers
// use.
std::shared_ptr<ConfigGeneral>& ConfigGeneral::Loaded() { return PerRun<std::shared_ptr<ConfigGeneral>>(); }

void ConfigGeneral::Describe(Type<ConfigGeneral>& type) {
    // The private numbers are described under their underscored member names, not those of their
    // getters.
    type.Extends<DataAsset>()
        .Field("_targetFrameRate", &ConfigGeneral::_targetFrameRate, Stored)
        .Field("_maximumAvailableDiskSpace", &ConfigGeneral::_maximumAvailableDiskSpace, Stored)
        .Field("AppName", &ConfigGeneral::AppName, Stored)
        .Field("BundleVersion", &ConfigGeneral::BundleVersion, Stored)
        .Field("UnityVersion", &ConfigGeneral::UnityVersion, Stored)
        .Field("BuildVersionNumber", &ConfigGeneral::BuildVersionNumber, Stored)
        .Field("BuildTime", &ConfigGeneral::BuildTime, Stored)
        .Field("BuildNumber", &ConfigGeneral::BuildNumber, Stored);
}

}  // namespace kavrix
