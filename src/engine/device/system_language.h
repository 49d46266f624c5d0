// The language that the device is set to. The host sets it for the run.
#pragma once

#include "engine/base/per_run.h"

namespace kavrix {

// `Chinese` is reported when the device names no script variant.
enum class SystemLanguage { Chinese = 6, English = 10, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42 };

struct DeviceLocale {
    SystemLanguage language = SystemLanguage::Chinese;

    static DeviceLocale& Current() { return PerRun<DeviceLocale>(); }
};

}  // namespace kavrix
