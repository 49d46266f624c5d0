// Whether the device has a network. The host or a test may provide its own answer (see service.h); otherwise the
// network counts as reachable, since on a desktop the servers may well stand on the loopback interface.
#pragma once

#include "engine/base/service.h"

namespace kavrix {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual NetworkReachability state() const = 0;

    static NetworkReachability Current() {
        const auto* provided = FindService<Reachability>();
        return provided ? provided->state() : NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
};

// Answers what it was last told.
class FixedReachability : public Reachability {
public:
    explicit FixedReachability(NetworkReachability state) : _state(state) {}

    NetworkReachability state() const override { return _state; }
    void SetState(NetworkReachability state) { _state = state; }

private:
    NetworkReachability _state;
};

}  // namespace kavrix
