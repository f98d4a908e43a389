/*
 * Carries the steps that character activities share: the walk to the action point, the pose there
 * and the return to the graph. GoToInteractPoint turns the graph off and starts the walk, whose
 * callback leads to OnReachDestination; that turns the navigation agent off and places the
 * character. OnDoneAction turns both on again.
 */
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"

#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

namespace {
// Viewport x and y run from 0 to 1 across the view, edges included: (0.5, 0.5, 3) is seen, (1.2,
// 0.5, 3) is off to the side. A point behind the camera can also land in that range, so z must be
// positive.
bool Seen(const engine::Camera& camera, const engine::Vec3& world) {
    const engine::Vec3 v = camera.WorldToViewportPoint(world);
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z > 0;
}
}  // namespace

void NPCBaseInteractController::OnCreate() { Init(); }

// Agent and graph stay as they are: after an arrival the navigation agent is still off here.
void NPCBaseInteractController::OnCancelAction() { SetActiveInteractableCollider(false); }

void NPCBaseInteractController::GoToInteractPoint() {
    BaseNPC* owner = npc.Get();
    if (!owner) return;
    owner->ForceStopMovingAnim();
    owner->DisableGraphBehavior();
    // From a pose an earlier activity left it in (cancelled at a seat), the walk starts on the floor.
    owner->StepOffPose();
    NpcActionPoint* point = InteractPoint();
    QLNavMeshAgent* agent = owner->QLAgent.Get();
    if (!point || !agent) {
        // Nowhere to go: the character goes back to wandering rather than standing still.
        owner->EnableGraphBehavior();
        return;
    }
    // The walk may outlast this component, so the callback holds a Ref and checks it instead of
    // capturing this.
    const engine::Ref<NPCBaseInteractController> self = this;
    agent->GoTo(point->GetTransform().Position(), [self] {
        if (NPCBaseInteractController* controller = self.Get()) controller->OnReachDestination();
    });
}

void NPCBaseInteractController::OnReachDestination() {
    BaseNPC* owner = npc.Get();
    if (!owner) return;
    if (QLNavMeshAgent* agent = owner->QLAgent.Get()) {
        // An agent left on could move the character off the exact pose set next.
        if (engine::NavAgent* navAgent = agent->Agent.Get()) navAgent->SetEnabled(false);
    }
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
}

void NPCBaseInteractController::OnDoneAction() {
    SetActiveInteractableCollider(false);
    BaseNPC* owner = npc.Get();
    if (!owner) return;
    // Held at a pose off the floor (in bed, on a chair) he steps back to the point first.
    owner->StepOffPose();
    if (QLNavMeshAgent* agent = owner->QLAgent.Get()) {
        // Comes after StepOffPose, so the agent starts from the point and not from a bed or chair.
        if (engine::NavAgent* navAgent = agent->Agent.Get()) navAgent->SetEnabled(true);
        agent->SetEnabled(true);
    }
    owner->EnableGraphBehavior();
}

void NPCBaseInteractController::PlaceAtMainPoint(NpcActionPoint& point) {
    BaseNPC* owner = npc.Get();
    if (!owner) return;
    const engine::Transform& pose = point.MainTransform();
    owner->GetTransform().SetPositionAndRotation(pose.Position(), pose.Rotation());
    owner->HoldAt(&point);
}

// The default interactable switches even when the activity has none of its own.
void NPCBaseInteractController::SetActiveInteractableCollider(bool isActive) {
    if (BasicInteractable* own = interactable.Get()) own->Object().SetActive(isActive);
    if (BaseNPC* owner = npc.Get()) {
        if (BasicInteractable* fallback = owner->DefaultInteractable.Get()) fallback->Object().SetActive(!isActive);
    }
}

void NPCBaseInteractController::GetReward() {
    GameManager* gm = Gm();
    if (!gm) return;
    const std::string reason = InteractName();
    gm->AddMoney(Reward(), reason, true);
    gm->AddStar(Star(), reason, true);
}

// Without a camera everything counts as unseen. Both ends are tested because a sudden move from
// the character's place to the pose would show at either one.
bool NPCBaseInteractController::CheckCanNotBeSeen() {
    HouseManager* house = HouseManager::Instance();
    const engine::Camera* camera = house && house->MainCamera() ? house->MainCamera() : engine::Camera::Main();
    if (!camera) return true;
    if (BaseNPC* owner = npc.Get(); owner && Seen(*camera, owner->GetTransform().Position())) return false;
    if (NpcActionPoint* point = InteractPoint(); point && Seen(*camera, point->MainTransform().Position()))
        return false;
    return true;
}

void NPCBaseInteractController::Describe(engine::Fields<NPCBaseInteractController>& f) {
    f("npc", &NPCBaseInteractController::npc)("interactable", &NPCBaseInteractController::interactable);
}

ENGINE_REGISTER(NPCBaseInteractController);
