// The SDK that knows which advertisement led to the install. The host provides one (see service.h); without it, a
// request for the conversion data is answered with an error.
#pragma once

#include <string>

#include "engine/base/ordered_map.h"

namespace kavrix {

class Attribution {
public:
    using EventValues = OrderedMap<std::string, std::string>;

    // The methods by which the conversion data, as JSON, or an error text reach the callback object.
    static constexpr const char* kDataMethod = "didReceiveConversionData";
    static constexpr const char* kErrorMethod = "didReceiveConversionDataWithError";

    virtual ~Attribution() = default;

    virtual void Start(const std::string& applicationId, const std::string& developerKey) = 0;
    // The answer is a native message to the scene object of that name.
    virtual void RequestConversionData(const std::string& callbackObject) = 0;
    virtual void TrackRichEvent(const std::string& name, const EventValues& values) = 0;

    static Attribution& Current();
};

}  // namespace kavrix
