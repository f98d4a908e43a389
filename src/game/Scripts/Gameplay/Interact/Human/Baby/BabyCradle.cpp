/*
 * Adds sleep, customisation and a first-exit pause to the ordinary baby place. Interact lets the
 * base class's check choose between taking the baby and opening the customisation. Getting in may
 * start the baby's sleep, and getting out asks the sleep controller to end it. While tutorial step
 * "40" is incomplete, getting out also disables the focus collider for a while and may turn the
 * player.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyCradle.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabySleepController.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/CustomizableInteriorController.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

void BabyCradle::TriggerCustomize() {
    if (CustomizableInteriorController* c = customizableInteriorController.Get()) c->TriggerCustomize();
}

// Does not ask the base class, because a cradle that cannot take a baby now still has its
// customisation to offer; Interact makes that check instead.
bool BabyCradle::CheckInteractable(InteractData*) { return true; }

void BabyCradle::Interact(InteractData* interactData) {
    if (BabyPlace::CheckInteractable(interactData)) {
        BabyPlace::Interact(interactData);
    } else {
        TriggerCustomize();
    }
}

void BabyCradle::OnBabyGetIn() {
    BabyPlace::OnBabyGetIn();
    Baby* baby = BabyInside();
    BabySleepController* sleep = baby ? baby->SleepController.Get() : nullptr;
    if (sleep && sleep->IsSleepy) sleep->StartSleep();
}

void BabyCradle::OnBabyGetOut() {
    // Fetched before the base call, so TryEndSleep below still has its baby whatever that call
    // does to BabyInside.
    Baby* baby = BabyInside();
    BabyPlace::OnBabyGetOut();
    // Without a GameManager the exit counts as an ordinary one, with no pause and no turn.
    const bool firstExit = GameManager::HasInstance() && !GameManager::Instance()->data.user.IsTutComplete("40");
    if (firstExit) {
        SetInteractColEnabled(false);
        AnalyticManager::TrackTutFunnel("40");
        // An older timer would end the new pause too early: with a second exit 8 seconds after the
        // first, the collider would come back at 10 seconds instead of 18.
        engine::StopRoutine(_rest);
        _rest = engine::Delay(this, FirstExitRest, [this] { SetInteractColEnabled(true); });
        HouseManager* house = HouseManager::TryInstance();
        Player* player = Player::TryInstance();
        PlayerMovement* movement = player ? player->Movement.Get() : nullptr;
        engine::SceneObject* table = house ? house->ChangingTablePoint.Get() : nullptr;
        if (RemoteConfigManager::onboardingIndex == 0 && movement && table)
            movement->LookAt(table->GetTransform().Position(), {}, LookAtDelay);
    }
    // Outside the first-exit branch, so it applies to later exits as well.
    if (BabySleepController* sleep = baby ? baby->SleepController.Get() : nullptr) sleep->TryEndSleep();
}

void BabyCradle::SetInteractColEnabled(bool enabled) {
    if (engine::Collider* collider = interactCol.Get()) collider->SetEnabled(enabled);
}

void BabyCradle::Describe(engine::Fields<BabyCradle>& f) {
    f.Inherit<BabyPlace>();
    f("interactCol", &BabyCradle::interactCol);
    f("customizableInteriorController", &BabyCradle::customizableInteriorController);
    f.Method("TriggerCustomize", &BabyCradle::TriggerCustomize);
}

ENGINE_REGISTER(BabyCradle);
