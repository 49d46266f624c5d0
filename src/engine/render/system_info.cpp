/*
 * Fills a SystemInfo from the kernel, from files under /proc, /sys and /etc, and from the current
 * render device. The constructor of Probed does all of it at once, so asking for any fact also
 * needs the device. Current hands out a reference that can be changed, and the reflected
 * properties read through it, so they show what was set there.
 */
#include "engine/render/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/application.h"
#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"
#include "engine/render/device/render_device.h"

namespace kavrix {
namespace {

// The rest of the file's first line that begins with `key`, or else `fallback`.
std::string ReadFact(const char* path, std::string_view key, const char* fallback) {
    // A file that cannot be opened yields no lines, which leads to the fallback.
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // "model name : X" becomes "X". An empty key matches any line, so the first line is
        // returned whole.
        if (line.starts_with(key)) return std::string(Trim(WithoutPrefix(line, key), " \t:"));
    }
    return fallback;
}

// A type of its own, so that a plain SystemInfo can be made without probing. It leaves deviceType
// and supportsImageEffects at their defaults.
struct Probed : SystemInfo {
    Probed() {
        utsname system{};
        // Comes first, because its fields serve as fallbacks below.
        uname(&system);
        operatingSystem = Format("{0} {1}", system.sysname, system.release);
        processorType = ReadFact("/proc/cpuinfo", "model name", system.machine);
        processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
        // The product is in bytes and the shift by 20 makes megabytes: 2097152 pages of 4096 bytes
        // give 8192.
        systemMemorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
        deviceModel = ReadFact("/sys/class/dmi/id/product_name", "", system.machine);
        deviceName = system.nodename;
        // A digest, so that the machine's own id is not given away.
        const std::string machine = ReadFact("/etc/machine-id", "", system.nodename);
        // With the application's identifier mixed in, two applications on one machine get
        // different digests. Without a machine id the host name stands in.
        deviceUniqueIdentifier = Hash128::Of(AsBytes(machine + Application::settings().identifier)).ToString();

        const GraphicsInfo graphics = RenderDevice::Current().info();
        graphicsDeviceName = graphics.name;
        graphicsDeviceVendor = graphics.vendor;
        graphicsDeviceVersion = graphics.version;
        graphicsDeviceID = graphics.deviceId;
        graphicsMemorySize = graphics.memoryMegabytes;
        graphicsShaderLevel = graphics.shaderLevel;
        maxTextureSize = graphics.maxTextureSize;
    }
};

// Makes a getter without arguments from a member. Returning `auto` copies the value, so callers
// cannot change the original through it.
template <auto Member>
auto Fact() {
    return SystemInfo::Current().*Member;
}

}  // namespace

SystemInfo& SystemInfo::Current() { return PerRun<Probed>(); }

void SystemInfo::Describe(Type<SystemInfo>& type) {
    type.StaticProperty("operatingSystem", &Fact<&SystemInfo::operatingSystem>)
        .StaticProperty("processorType", &Fact<&SystemInfo::processorType>)
        .StaticProperty("processorCount", &Fact<&SystemInfo::processorCount>)
        .StaticProperty("systemMemorySize", &Fact<&SystemInfo::systemMemorySize>)
        .StaticProperty("deviceModel", &Fact<&SystemInfo::deviceModel>)
        .StaticProperty("deviceName", &Fact<&SystemInfo::deviceName>)
        .StaticProperty("deviceType", &Fact<&SystemInfo::deviceType>)
        .StaticProperty("deviceUniqueIdentifier", &Fact<&SystemInfo::deviceUniqueIdentifier>)
        .StaticProperty("graphicsDeviceName", &Fact<&SystemInfo::graphicsDeviceName>)
        .StaticProperty("graphicsDeviceVendor", &Fact<&SystemInfo::graphicsDeviceVendor>)
        .StaticProperty("graphicsDeviceVersion", &Fact<&SystemInfo::graphicsDeviceVersion>)
        .StaticProperty("graphicsDeviceID", &Fact<&SystemInfo::graphicsDeviceID>)
        .StaticProperty("graphicsMemorySize", &Fact<&SystemInfo::graphicsMemorySize>)
        .StaticProperty("graphicsShaderLevel", &Fact<&SystemInfo::graphicsShaderLevel>)
        .StaticProperty("maxTextureSize", &Fact<&SystemInfo::maxTextureSize>)
        .StaticProperty("supportsImageEffects", &Fact<&SystemInfo::supportsImageEffects>);
}

}  // namespace kavrix
