/*
 * Describes the application and time services to scripts, and registers them together with the
 * root asset and event classes.
 */
#include "engine/reflect/reflect_types.h"

#include "engine/base/application.h"
#include "engine/base/frame_time.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/event.h"
#include "engine/reflect/type.h"

namespace kavrix {

// engine/base stands below reflection, so its classes are described from here.

void Application::Describe(Type<Application>& type) {
    // The names after & are static members of Application, visible unqualified because Describe is
    // a member too. The RunField entries point into ApplicationSettings instead, and identifier
    // and version are marked ReadOnly so that scripts cannot change them.
    type.StaticProperty("platform", &platform)
        .StaticProperty("dataPath", &dataPath)
        .StaticProperty("streamingAssetsPath", &streamingAssetsPath)
        .StaticProperty("persistentDataPath", &persistentDataPath)
        .StaticProperty("temporaryCachePath", &temporaryCachePath)
        .RunField("identifier", &ApplicationSettings::identifier, Script | ReadOnly)
        .RunField("version", &ApplicationSettings::version, Script | ReadOnly)
        .RunField("runInBackground", &ApplicationSettings::runInBackground)
        .RunField("targetFrameRate", &ApplicationSettings::targetFrameRate)
        .Static("Quit", &Quit);
}

void Time::Describe(Type<Time>& type) {
    // Only timeScale and fixedDeltaTime have a setter, and a script's assignment goes through that
    // function. The other values can only be read.
    type.StaticProperty("time", &time)
        .StaticProperty("deltaTime", &deltaTime)
        .StaticProperty("unscaledTime", &unscaledTime)
        .StaticProperty("unscaledDeltaTime", &unscaledDeltaTime)
        .StaticProperty("realtimeSinceStartup", &realtimeSinceStartup)
        .StaticProperty("frameCount", &frameCount)
        .StaticProperty("timeScale", &timeScale, &SetTimeScale)
        .StaticProperty("fixedDeltaTime", &fixedDeltaTime, &SetFixedDeltaTime);
}

void RegisterReflectTypes(TypeRegistry& types) {
    // EventBase is registered as Engine.Event because it is the part that the instantiations of
    // the Event template share. The enum's names are also what a stored file may use for its
    // values.
    types.Add<Asset>("Engine.Asset")
        .Add<DataAsset>("Engine.DataAsset")
        .Add<EventBase>("Engine.Event")
        .Add<Application>("Engine.Application")
        .Add<Time>("Engine.Time")
        .AddEnum<RuntimePlatform>("Engine.RuntimePlatform", {{"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                                             {"Android", RuntimePlatform::Android}});
}

}  // namespace kavrix
