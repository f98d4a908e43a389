/*
 * Draws the intro guide line from the player to the baby and keeps the pet houses from being used
 * while it is up. ShowIntroGuideLine checks the save, the run flag, the level and the remote level
 * group before showing anything. HideGuideLine removes the line and opens the houses again, while
 * the saved mark is made separately.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyTutorialController.h"

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetHouse.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/TutorialLine.h"
#include "engine/content/Fields.h"

namespace {
// Does nothing without a house, and skips whichever of the two pet houses is absent.
void SetPetHousesInteractable(bool canInteract) {
    HouseManager* house = HouseManager::TryInstance();
    if (!house) return;
    for (PetHouse* pet : {house->DogHouse.Get(), house->CatHouse.Get()}) {
        if (pet) pet->SetInteractable(canInteract);
    }
}
}  // namespace

void BabyTutorialController::ShowIntroGuideLine() {
    if (!GameManager::HasInstance()) return;
    GameData& data = GameManager::Instance()->data;
    if (data.user.guideTutFinished || _introGuideLineSessionFlag) return;
    // Level() counts from zero here, so 0 is the first level. Level group 2 goes without the
    // lesson altogether.
    if (data.userLevelData.Level() != 0 || RemoteConfigManager::levelGroupIndexAndroid == 2) return;
    // Marked before the line is looked up, so a second call in the same run returns at the check
    // above.
    _introGuideLineSessionFlag = true;
    Player* player = Player::TryInstance();
    PlayerMovement* movement = player ? player->Movement.Get() : nullptr;
    // Prefers the movement's centre point, falls back to the player object, and stays null without
    // a player, in which case no line is drawn.
    engine::SceneObject* from = movement && movement->CenterPoint ? movement->CenterPoint.Get()
                                                                  : (player ? &player->Object() : nullptr);
    TutorialLine* line = TutorialLine::Instance();
    if (line && from && babyPoint) line->Show(from->GetTransform(), babyPoint->GetTransform());
    SetPetHousesInteractable(false);
}

void BabyTutorialController::MarkShowIntroGuideLine() {
    // Touches only the save data; a line on screen stays until HideGuideLine.
    if (GameManager::HasInstance()) GameManager::Instance()->data.user.guideTutFinished = true;
}

void BabyTutorialController::HideGuideLine() {
    if (TutorialLine* line = TutorialLine::Instance()) line->Hide();
    SetPetHousesInteractable(true);
}

void BabyTutorialController::Describe(engine::Fields<BabyTutorialController>& f) {
    f("babyPoint", &BabyTutorialController::babyPoint);
    f.Method("ShowIntroGuideLine", &BabyTutorialController::ShowIntroGuideLine);
    f.Method("MarkShowIntroGuideLine", &BabyTutorialController::MarkShowIntroGuideLine);
    f.Method("HideGuideLine", &BabyTutorialController::HideGuideLine);
}

ENGINE_REGISTER(BabyTutorialController);
