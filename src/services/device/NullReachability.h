/*
 * Reports the network as unreachable on each query, holding no state.
 */
#pragma once
#include "services/device/Reachability.h"

namespace services {

// No network.
class NullReachability : public Reachability {
public:
    bool NetworkReachable() const override { return false; }
};

}  // namespace services
