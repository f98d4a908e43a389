/*
 * Provides the shared base of the characters: switching their behaviour graph and navigation agent
 * on and off, keeping the walking animation in step with movement, and cancelling the current
 * activity. OnCreate connects the agent's start and arrival events to the animation handlers, and
 * OnUpdate covers the steps aside that raise the walking animation outside a walk. A character
 * held at an action point is returned to that point's position before its agent is enabled again.
 */
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"

#include <cstdio>

#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "Scripts/Gameplay/House/WanderingPoints.h"
#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Utils/AnimatorParam.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace {
constexpr float kFirstMoveDelay = 0.2f;

// On the global scheduler, so it still lands when the character was switched off meanwhile. A
// first walk that ended within the delay leaves the walking animation off.
engine::Routine SetMovingLater(engine::Ref<engine::Animator> animator, engine::Ref<QLNavMeshAgent> agent) {
    co_await engine::Wait(kFirstMoveDelay);
    engine::Animator* a = animator.Get();
    // With no agent left to ask, the character counts as walking and the animation is set.
    const QLNavMeshAgent* walker = agent.Get();
    // Not when it was stopped meanwhile (put in a seat, its agent switched off).
    const bool walking = !walker || (walker->IsMoving() && walker->Agent && walker->Agent->IsActiveAndEnabled());
    if (a && walking) a->SetBool(AnimatorParam::IsMoving, true);
}
}  // namespace

void BaseNPC::Init() {
    if (CharacterSkinController* skin = skinController.Get()) skin->Init();
}

void BaseNPC::SetWanderingPoints(WanderingPoints* points) {
    if (engine::GraphAgent* graph = behaviorAgent.Get()) graph->GetBlackboard().Set(kWanderingPointsVariable, points);
}

// The rate is a percentage taken from the top of the roll: at a rate of 30, rolls of 70 and above
// keep wandering. A rate of 100 accepts every roll from 0 up.
bool BaseNPC::KeepsWandering(float roll, int rate) { return roll >= static_cast<float>(100 - rate); }

bool BaseNPC::SetWanderingBehavior() {
    return KeepsWandering(engine::Random::Global().Range(0.0f, 100.0f), wanderingRate);
}

// The base has no activity to pick, so it just switches the agent and the graph off.
void BaseNPC::ChooseActivity() { DisableGraphBehavior(); }

void BaseNPC::DisableGraphBehavior() {
    if (QLNavMeshAgent* agent = QLAgent.Get()) agent->SetAgentEnable(false);
    if (engine::GraphAgent* graph = behaviorAgent.Get()) graph->Disable();
}

void BaseNPC::EnableGraphBehavior() {
    // Must come before the agent is enabled, so that navigation resumes from the point's position
    // and not from the pose.
    StepOffPose();
    if (QLNavMeshAgent* agent = QLAgent.Get()) agent->SetAgentEnable(true);
    if (engine::GraphAgent* graph = behaviorAgent.Get()) graph->Enable();
}

void BaseNPC::ForceStopMovingAnim() {
    // The action is ended first and the walking flag cleared after it, so the character is left in
    // neither.
    if (CharacterAnimationBase* animation = NpcAnimation()) animation->EndActionInstant();
    SetMovingAnim(false);
}

void BaseNPC::CheckCancelCurrentAction() {
    NPCBaseInteractController* current = _currentActionController.Get();
    if (!current) return;
    // Forgotten first: a cancel that starts something else must not find itself current.
    _currentActionController = nullptr;
    current->OnCancelAction();
}

void BaseNPC::LogMoment(const std::string& who, const std::string& what) {
    char at[32];
    // Game time is written with two decimals, so 7.5 becomes "7.50"; snprintf keeps the text
    // within the buffer.
    std::snprintf(at, sizeof at, "%.2f", engine::Time::GameTime());
    engine::Log::Info(who + ": " + what + " at " + at + " s");
}

void BaseNPC::HoldAt(NpcActionPoint* point) { _heldAt = point; }

void BaseNPC::StepOffPose() {
    NpcActionPoint* point = _heldAt.Get();
    // Forgotten at once, so a second call does not pull the character back to an old point.
    _heldAt = nullptr;
    // Only the position is restored; the rotation stays as the pose left it.
    if (point) GetTransform().SetPosition(point->GetTransform().Position());
}

void BaseNPC::OnCreate() {
    // Without an agent neither handler is connected, and the walking animation is left to direct
    // calls.
    if (QLNavMeshAgent* agent = QLAgent.Get()) {
        _startMoveConnection = agent->onStartMoving.Connect(this, &BaseNPC::HandleStartMove);
        _stopMoveConnection = agent->onDestinationReached.Connect(this, &BaseNPC::HandleStopMove);
    }
}

void BaseNPC::OnUpdate() {
    const QLNavMeshAgent* walker = QLAgent.Get();
    const engine::NavAgent* agent = walker ? walker->Agent.Get() : nullptr;
    // Giving way counts only while the agent is active, so switching it off also ends the step
    // aside.
    const bool aside = agent && agent->IsActiveAndEnabled() && agent->IsGivingWay();
    // Acts only on a change, so the animator is not written to every frame.
    if (aside == _steppingAside) return;
    _steppingAside = aside;
    // A walk under way keeps its own animation.
    if (!walker || !walker->IsMoving()) SetMovingAnim(aside);
}

void BaseNPC::HandleStartMove() {
    // The first walk alone takes the delayed route; later ones set the animation immediately.
    if (!_doneFirstMove) {
        _doneFirstMove = true;
        engine::Routines::Start(SetMovingLater(animator, QLAgent));
        return;
    }
    SetMovingAnim(true);
}

void BaseNPC::HandleStopMove() { SetMovingAnim(false); }

void BaseNPC::SetMovingAnim(bool moving) {
    if (engine::Animator* a = animator.Get()) a->SetBool(AnimatorParam::IsMoving, moving);
}

bool BaseNPC::CanRandomize(NPCBaseInteractController* controller) { return controller && controller->CanRandomize(); }

// Needs a non-null controller, unlike CanRandomize, which answers false for null.
void BaseNPC::StartActivity(NPCBaseInteractController* controller) { controller->OnStartAction(); }

void BaseNPC::Describe(engine::Fields<BaseNPC>& f) {
    f("animator", &BaseNPC::animator)("skinController", &BaseNPC::skinController);
    f("wanderingRate", &BaseNPC::wanderingRate);
    f("DefaultInteractable", &BaseNPC::DefaultInteractable)("QLAgent", &BaseNPC::QLAgent);
    f("BubbleController", &BaseNPC::BubbleController)("behaviorAgent", &BaseNPC::behaviorAgent);
}

ENGINE_REGISTER(BaseNPC);
