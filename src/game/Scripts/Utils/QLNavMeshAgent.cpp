/*
 * Drives an engine navigation agent through one move at a time and turns its object with tweens.
 * GoTo and Follow both pass through SetTarget, which enables the agent and clears the old
 * callback, before OnStartMove sets the stopping distance and stores the new callback. OnUpdate
 * then refreshes a followed target's destination, tests for arrival and hands over to
 * ArriveDestination, which runs the callback before raising the relay.
 */
#include "Scripts/Utils/QLNavMeshAgent.h"

#include "Scripts/Utils/NavMeshHelper.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kSnapStoppingDistance = 0.1f;
constexpr float kTurnDuration = 0.3f;
}  // namespace

float QLNavMeshAgent::Speed() const { return Agent ? glm::length(Agent->Velocity()) : 0.0f; }

void QLNavMeshAgent::GoTo(const engine::Vec3& targetPos, std::function<void()> onDestinationReach,
                          bool snapDestination) {
    // Has to come before OnStartMove: it ends in SetAgentEnable, which would wipe the callback
    // stored there.
    SetDestination(targetPos);
    OnStartMove(std::move(onDestinationReach), snapDestination);
}

void QLNavMeshAgent::Follow(engine::SceneObject* target, std::function<void()> onDestinationReach,
                            bool snapDestination) {
    SetTarget(target);
    OnStartMove(std::move(onDestinationReach), snapDestination);
}

void QLNavMeshAgent::SetDestination(const engine::Vec3& targetPos) {
    SetTarget(nullptr);
    if (Agent) Agent->SetDestination(targetPos);
}

void QLNavMeshAgent::SetTarget(engine::SceneObject* target) {
    _currentTargetTrans = target;
    SetAgentEnable(true);
    _isMoving = true;
    onStartMoving.Invoke();
}

void QLNavMeshAgent::SetAgentEnable(bool enable) {
    if (Agent) Agent->SetEnabled(enable);
    // Switching off drops the engine agent's destination, so a followed target is asked for again.
    _followedPosition.reset();
    _onDestinationReached = nullptr;
}

void QLNavMeshAgent::OnStartMove(std::function<void()> onDestinationReach, bool snapDestination) {
    if (Agent) {
        // Restored first, so the 0.1 of an earlier snapping move does not carry over into this
        // one.
        Agent->stoppingDistance = _initStoppingDistance;
        if (snapDestination) Agent->stoppingDistance = kSnapStoppingDistance;
    }
    _onDestinationReached = std::move(onDestinationReach);
}

void QLNavMeshAgent::OnCreate() {
    if (!Agent) Agent = GetComponent<engine::NavAgent>();
    if (Agent) _initStoppingDistance = Agent->stoppingDistance;
}

void QLNavMeshAgent::OnUpdate() {
    // While the agent is disabled no arrival is tested, and _isMoving keeps its value.
    if (!Agent || !Agent->IsActiveAndEnabled()) return;
    if (engine::SceneObject* target = _currentTargetTrans.Get()) {
        // Asking again for the same point would restart the path search every frame, and the
        // agent would never be seen to arrive.
        const engine::Vec3 at = target->GetTransform().Position();
        // The distance is measured from the last requested point, not from the last frame, so slow
        // drift still adds up to a new request.
        if (!_followedPosition || glm::length(at - *_followedPosition) > 1e-3f) {
            Agent->SetDestination(at);
            _followedPosition = at;
        }
    }
    if (_isMoving && NavMeshHelper::IsDestinationReached(*Agent)) {
        // Cleared before the callbacks run, so a move started inside one of them sets it again and
        // is not lost.
        _isMoving = false;
        ArriveDestination();
    }
}

void QLNavMeshAgent::ArriveDestination() {
    // Taken before switching off, which forgets it: a caller waiting on an agent that idles
    // switched off would otherwise wait for ever.
    const std::function<void()> callback = _onDestinationReached;
    if (disableAgentWhenIdle) SetAgentEnable(false);
    if (callback) callback();
    onDestinationReached.Invoke();
}

void QLNavMeshAgent::RotateAlong(const engine::Transform& target) { TurnTo(target.Forward()); }

void QLNavMeshAgent::LookAt(const engine::Transform& target) {
    engine::Vec3 direction = target.Position() - GetTransform().Position();
    direction.y = 0;
    TurnTo(direction);
}

void QLNavMeshAgent::TurnTo(const engine::Vec3& direction) {
    const engine::Vec3 forward = engine::kForward;
    float yaw = 0;
    if (glm::length(direction) > 1e-6f) {
        const float cosine = glm::dot(forward, glm::normalize(direction));
        // Rounding can push the cosine slightly past 1, where acos would give NaN.
        yaw = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
        // acos yields only 0 to 180 degrees, so the cross product supplies the side. If forward is
        // (0, 0, 1), the direction (-1, 0, 0) gives cosine 0, hence 90, and a cross y of -1, hence
        // a yaw of -90.
        if (glm::cross(forward, direction).y < 0) yaw = -yaw;
    }
    engine::Tweens::Rotate(GetTransform(), engine::Vec3(0, yaw, 0), kTurnDuration, engine::RotateMode::Shortest)
        .SetTarget(this);
}

void QLNavMeshAgent::OnDestroy() { engine::Tweens::Kill(this); }

void QLNavMeshAgent::Describe(engine::Fields<QLNavMeshAgent>& f) {
    f("Agent", &QLNavMeshAgent::Agent)("disableAgentWhenIdle", &QLNavMeshAgent::disableAgentWhenIdle);
}

ENGINE_REGISTER(QLNavMeshAgent);
