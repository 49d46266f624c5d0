// Facts about the device. They are read from the machine when first asked for; a test sets what it needs.
#pragma once

#include <string>

namespace kavrix {

template <class T>
class Type;

enum class DeviceType { Unknown, Handheld, Console, Desktop };

struct SystemInfo {
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 1;
    int systemMemorySize = 0;  // megabytes
    std::string deviceModel;
    std::string deviceName;
    DeviceType deviceType = DeviceType::Handheld;
    std::string deviceUniqueIdentifier;  // 32 hexadecimal digits, the same in every run of the application here

    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion;
    int graphicsDeviceID = 0;
    int graphicsMemorySize = 0;  // megabytes
    int graphicsShaderLevel = 0;
    int maxTextureSize = 0;
    bool supportsImageEffects = true;

    static SystemInfo& Current();
    static void Describe(Type<SystemInfo>& type);
};

}  // namespace kavrix
