/*
 * Gives a scene object its handle on the crowd simulation run by NavSystem. Enabling registers the
 * agent and disabling removes it; in between, requests are forwarded to NavSystem, and state
 * queries read the Detour crowd agent it returns together with the component's own destination_
 * and arrived_.
 */
#include "engine/nav/NavAgent.h"

#include "engine/content/Fields.h"
#include "engine/nav/NavSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool NavAgent::SetDestination(const Vec3& target) {
    if (!IsActiveAndEnabled()) return false;
    return NavSystem::Get().SetDestination(*this, target);
}

Vec3 NavAgent::Destination() const { return destination_.value_or(GetTransform().Position()); }

// Three crowd states count as pending, from the request being made to waiting for its result. No
// crowd agent, no destination or having arrived gives false before the state is looked at.
bool NavAgent::PathPending() const {
    const dtCrowdAgent* ag = NavSystem::Get().CrowdAgent(*this);
    if (!ag || !destination_ || arrived_) return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavAgent::HasPath() const {
    const dtCrowdAgent* ag = NavSystem::Get().CrowdAgent(*this);
    return ag && destination_ && !arrived_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavAgent::RemainingDistance() const { return NavSystem::Get().RemainingDistance(*this); }

Vec3 NavAgent::Velocity() const {
    const dtCrowdAgent* ag = NavSystem::Get().CrowdAgent(*this);
    return ag ? Vec3(ag->vel[0], ag->vel[1], ag->vel[2]) : Vec3(0);
}

bool NavAgent::Teleport(const Vec3& position) {
    if (!IsActiveAndEnabled()) return false;
    return NavSystem::Get().Teleport(*this, position);
}

void NavAgent::ResetPath() { NavSystem::Get().ResetPath(*this); }

NavAgent::~NavAgent() {
    // Find may give null, and then there is nothing to leave.
    if (NavSystem* nav = NavSystem::Find()) nav->RemoveAgent(*this);
}

void NavAgent::OnEnable() { NavSystem::Get().AddAgent(*this); }

void NavAgent::OnDisable() {
    NavSystem::Get().RemoveAgent(*this);
    // Forgetting the walk here means the old destination does not outlive a disable; stopped_ is
    // not touched.
    destination_.reset();
    arrived_ = false;
    following_ = false;
}

void NavAgent::Describe(Fields<NavAgent>& f) {
    f("speed", &NavAgent::speed)("angularSpeed", &NavAgent::angularSpeed)("acceleration", &NavAgent::acceleration);
    f("stoppingDistance", &NavAgent::stoppingDistance)("radius", &NavAgent::radius)("height", &NavAgent::height);
    f("baseOffset", &NavAgent::baseOffset)("updatePosition", &NavAgent::updatePosition);
    f("updateRotation", &NavAgent::updateRotation);
}

ENGINE_REGISTER(NavAgent);

}  // namespace engine
