#include "engine/web/web_types.h"

#include "engine/base/application.h"
#include "engine/reflect/type.h"
#include "engine/web/download.h"
#include "engine/web/reachability.h"

namespace kavrix {

void RegisterWebTypes(TypeRegistry& types) {
    using enum NetworkReachability;
    types.Add<Download>("Engine.Download")
        .AddEnum<NetworkReachability>("Engine.NetworkReachability",
                                      {{"NotReachable", NotReachable},
                                       {"ReachableViaCarrierDataNetwork", ReachableViaCarrierDataNetwork},
                                       {"ReachableViaLocalAreaNetwork", ReachableViaLocalAreaNetwork}})
        .Extend<Application>(
            [](Type<Application>& type) { type.StaticProperty("internetReachability", &Reachability::Current); });
}

}  // namespace kavrix
