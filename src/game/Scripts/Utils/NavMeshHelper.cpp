/*
 * Tests arrival by distance, but only once the agent's path is computed.
 */
#include "Scripts/Utils/NavMeshHelper.h"

#include "engine/nav/NavAgent.h"

bool NavMeshHelper::IsDestinationReached(const engine::NavAgent& agent) {
    if (agent.PathPending()) return false;
    return agent.RemainingDistance() <= agent.stoppingDistance;
}
