/*
 * Brings the sister to her mirror and runs the clothes popup there. OnStartAction moves her beside
 * the bed and sends her walking, or sets her up again if she is already at the mirror; SetUp
 * raises the interactable and completes the waiting step. TriggerChangeClothes keeps the player's
 * interact data while the popup is open, and EndChangeClothes gives it back to the view and raises
 * the completion event.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterFixHairController.h"

#include <utility>

#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/ChangeClothesView.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterFixHairController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterMirrorStandPoint.Get() : nullptr;
}

void SisterFixHairController::OnStartAction() {
    CancelCurrentActivity();
    Sister* s = sister.Get();
    if (!s) return;
    // Already at this action, she is set up again without being moved back to the bed.
    if (s->CurrentBehaviorAction() == SisterAction::FixHair) {
        SetUpAtPoint();
        return;
    }
    // Off a pose she was held at (her bed), then up beside the bed, walking from there.
    s->StepOffPose();
    HouseManager* house = HouseManager::Instance();
    // Without a house or a wake-up point she is not moved and walks from where she stands.
    if (engine::SceneObject* wake = house ? house->SisterWakeUpPoint.Get() : nullptr) {
        const engine::Transform& at = wake->GetTransform();
        s->GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
    }
    s->EnableGraphBehavior();
    GoToInteractPoint();
}

void SisterFixHairController::SetUp() {
    if (SisterAnimation* animation = Animation()) animation->FixHair();
    // Completed on set-up, so the quest waits for her arrival and not for the start of her walk.
    if (waitSisterToMirrorPointStep) waitSisterToMirrorPointStep->Done();
    SetActiveInteractableCollider(true);
}

void SisterFixHairController::TriggerChangeClothes(InteractData* interactData) {
    // Stored before the popup opens: IsChanging reads this pointer, and EndChangeClothes needs it
    // to close the view.
    _interactData = interactData;
    HouseManager* house = HouseManager::Instance();
    // The callback runs later, so it holds a Ref and looks the controller up again; if that gives
    // null, nothing is done.
    const engine::Ref<SisterFixHairController> self = this;
    ChangeClothesView::Open(interactData, house ? house->SisterRoomChangeClothesCam.Get() : nullptr,
                            CharacterId::Sister, [self] {
                                if (SisterFixHairController* c = self.Get()) c->EndChangeClothes();
                            });
    // Done as soon as the popup has been opened, whatever the player then chooses in it.
    if (getToSisterPlaceStep) getToSisterPlaceStep->Done();
}

void SisterFixHairController::EndChangeClothes() {
    // The stored pointer is cleared before Close runs, so IsChanging is already false there and in
    // the event's listeners.
    ChangeClothesView::Close(std::exchange(_interactData, nullptr));
    onCompleteChangeClothes.Invoke();
}

std::vector<const QuestStepConfig*> SisterFixHairController::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    for (const QuestStepConfig* step : {getToSisterPlaceStep, waitSisterToMirrorPointStep}) {
        if (step) steps.push_back(step);
    }
    return steps;
}

void SisterFixHairController::Describe(engine::Fields<SisterFixHairController>& f) {
    f.Inherit<SisterInteractController>();
    f("getToSisterPlaceStep", &SisterFixHairController::getToSisterPlaceStep);
    f("waitSisterToMirrorPointStep", &SisterFixHairController::waitSisterToMirrorPointStep);
    f("onCompleteChangeClothes", &SisterFixHairController::onCompleteChangeClothes);
    f.Method("TriggerChangeClothes", &SisterFixHairController::TriggerChangeClothes);
    f.Method("EndChangeClothes", &SisterFixHairController::EndChangeClothes);
}

ENGINE_REGISTER(SisterFixHairController);
