// What the running application is and where its files are. The host fills the settings when it makes the engine.
#pragma once

#include <filesystem>
#include <string>

namespace kavrix {

template <class T>
class Type;

enum class RuntimePlatform { IPhonePlayer = 8, Android = 11 };

struct ApplicationSettings {
    std::filesystem::path appDirectory;   // what ships: start scene, built-in resources, streaming assets
    std::filesystem::path dataDirectory;  // what the run writes: preferences and caches
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string identifier = "kavrix";
    std::string version = "1.0.0";
    bool debugBuild = false;
    bool runInBackground = false;
    int targetFrameRate = 60;
};

class Application {
public:
    static ApplicationSettings& settings();

    static RuntimePlatform platform() { return settings().platform; }
    static std::string dataPath() { return settings().appDirectory; }
    static std::string streamingAssetsPath() { return settings().appDirectory / "StreamingAssets"; }
    static std::string persistentDataPath() { return settings().dataDirectory; }
    static std::string temporaryCachePath() { return settings().dataDirectory / "cache"; }

    // Asks the host to end the run after this frame.
    static void Quit();
    static bool quitRequested();

    static void Describe(Type<Application>& type);
};

}  // namespace kavrix
