/*
 * Gathers the static services of each subject into the reflected description of BaseProcLua, one
 * Extend call per Describe function; a new subject reaches the scripts only once it is chained
 * here.
 */
#include "app/services/services_types.h"

#include "app/process/base_proc_lua.h"
#include "engine/reflect/type.h"

namespace kavrix {

void RegisterServicesTypes(TypeRegistry& types) {
    types.Extend(DescribeWindowServices)
        .Extend(DescribePresentationServices)
        .Extend(DescribeNetworkServices)
        .Extend(DescribeDeviceServices)
        .Extend(DescribeNotificationServices)
        .Extend(DescribeOutreachServices)
        .Extend(DescribePictureServices)
        .Extend(DescribeVoiceHostServices)
        .Extend(DescribeDeveloperServices);
}

}  // namespace kavrix
