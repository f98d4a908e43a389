#pragma once

namespace engine {
class NavAgent;
}

// The arrival test every walker of the house shares.
class NavMeshHelper {
public:
    // False while the agent still computes its path; otherwise true once its remaining distance is
    // at most its stopping distance.
    static bool IsDestinationReached(const engine::NavAgent& agent);
};
