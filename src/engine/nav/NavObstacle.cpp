/*
 * Keeps an obstacle listed with the navigation system while it is enabled, and names its settings
 * for loading.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/content/Fields.h"
#include "engine/nav/NavSystem.h"

namespace engine {

NavObstacle::~NavObstacle() {
    // Get would create a missing system during teardown, so Find is used; removing again after
    // OnDisable changes nothing.
    if (NavSystem* nav = NavSystem::Find()) nav->RemoveObstacle(*this);
}

// This only lists it: carving or joining the crowd waits for the system's next Refresh.
void NavObstacle::OnEnable() { NavSystem::Get().AddObstacle(*this); }

void NavObstacle::OnDisable() { NavSystem::Get().RemoveObstacle(*this); }

void NavObstacle::Describe(Fields<NavObstacle>& f) {
    f("shape", &NavObstacle::shape)("center", &NavObstacle::center)("size", &NavObstacle::size);
    f("radius", &NavObstacle::radius)("height", &NavObstacle::height)("carving", &NavObstacle::carving);
    f("moveThreshold", &NavObstacle::moveThreshold)("agentsGiveWay", &NavObstacle::agentsGiveWay);
}

ENGINE_REGISTER(NavObstacle);

}  // namespace engine
