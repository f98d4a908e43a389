#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

void SisterInteractController::Init() { sister = dynamic_cast<Sister*>(npc.Get()); }

SisterAnimation* SisterInteractController::Animation() const {
    Sister* s = sister.Get();
    return s ? s->Animation.Get() : nullptr;
}

void SisterInteractController::CancelCurrentActivity() {
    if (Sister* s = sister.Get()) s->CheckCancelCurrentAction();
    QLDebug::Log("Sister start action: " + Object().name);
}

void SisterInteractController::OnStartAction() {
    CancelCurrentActivity();
    Sister* s = sister.Get();
    if (!s) return;
    // Current again when she already does it, so the next activity cancels this one rather than
    // being ended by it.
    if (s->CurrentBehaviorAction() == Action()) {
        SetUpAtPoint();
    } else {
        GoToInteractPoint();
    }
}

void SisterInteractController::OnReachDestination() {
    NPCBaseInteractController::OnReachDestination();
    SetUpAtPoint();
}

void SisterInteractController::SetUpAtPoint() {
    Sister* s = sister.Get();
    if (!s) return;
    s->DisableGraphBehavior();
    s->ForceStopMovingAnim();
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
    SetUp();
    s->SetInteractAction(Action());
}

void SisterInteractController::OnDoneAction() {
    NPCBaseInteractController::OnDoneAction();
    if (Sister* s = sister.Get()) s->ClearInteraction();
}

void SisterInteractController::MoveBubble(const engine::Ref<engine::SceneObject>& at) {
    Sister* s = sister.Get();
    NpcBubbleController* bubble = s ? s->BubbleController.Get() : nullptr;
    engine::SceneObject* point = at.Get();
    if (bubble && point) bubble->GetTransform().SetPosition(point->GetTransform().Position());
}

void SisterInteractController::ShowBubble(BubbleType type, const engine::Ref<engine::SceneObject>& at) {
    MoveBubble(at);
    Sister* s = sister.Get();
    if (NpcBubbleController* bubble = s ? s->BubbleController.Get() : nullptr) bubble->ShowBubble(type);
}

void SisterInteractController::HideBubble() {
    Sister* s = sister.Get();
    if (NpcBubbleController* bubble = s ? s->BubbleController.Get() : nullptr) bubble->HideBubble();
}

void SisterInteractController::Show(const engine::Ref<engine::SceneObject>& obj, bool shown) {
    if (engine::SceneObject* o = obj.Get()) o->SetActive(shown);
}

engine::RoutineHandle SisterInteractController::DoneAfter(float seconds) {
    return engine::StartRoutine(this, EndAfter(seconds));
}

engine::Routine SisterInteractController::EndAfter(float seconds) {
    co_await Yielders::Get(seconds);
    OnDoneAction();
}

void SisterInteractController::Describe(engine::Fields<SisterInteractController>& f) {
    f.Inherit<NPCBaseInteractController>();
}

ENGINE_REGISTER(SisterInteractController);
