#pragma once
#include "services/device/Reachability.h"

namespace services {

// Reachability as the engine's platform flag reports it (true at launch); tests switch it here.
class SimReachability : public Reachability {
public:
    bool NetworkReachable() const override;
    void SetReachable(bool reachable);
};

}  // namespace services
