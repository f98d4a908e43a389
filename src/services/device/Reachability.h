#pragma once

namespace services {

// Whether the device reports some internet connection.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool NetworkReachable() const = 0;
};

}  // namespace services
