/*
 * Offers the feeder with the refuse button hidden at first, and leaves the unlocking to the ad's
 * callback. Accept() only asks for the ad and the popup stays open meanwhile; OnRewarded() then
 * sets the unlock flag, tells the listeners, plays the sound and closes.
 */
#include "Scripts/UI/Panels/PopupPetFeederOffer.h"

#include "Scripts/Ads/AdManager.h"
#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/routine/Routine.h"

void PopupPetFeederOffer::OnAppear() {
    UIPanel::OnAppear();
    if (engine::SceneObject* refuse = btnRefuse.Get()) {
        refuse->SetActive(false);
        // The button is held by Ref and looked up again when the delay ends, since it may be
        // destroyed during the wait.
        engine::Ref<engine::SceneObject> button = refuse;
        engine::Delay(
            this, kRefuseDelay,
            [button] {
                if (engine::SceneObject* b = button.Get()) b->SetActive(true);
            },
            true);
    }
}

void PopupPetFeederOffer::Accept() {
    engine::Ref<PopupPetFeederOffer> self = this;
    AdManager::Instance()->ShowRewardedAds(kPlacement, [self] {
        if (PopupPetFeederOffer* popup = self.Get()) popup->OnRewarded();
    });
}

void PopupPetFeederOffer::OnRewarded() {
    // Set before the event is raised, so a listener that reads the flag finds the feeder already
    // unlocked.
    if (GameManager* gm = GameManager::TryInstance()) gm->data.user.inventoryData.isAutomaticPetFeederUnlocked = true;
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->onGetAutomaticPetFeeder.Invoke();
    AudioAssistant::Shot(TypeSound::Unlock);
    Close();
}

void PopupPetFeederOffer::Describe(engine::Fields<PopupPetFeederOffer>& f) {
    f.Inherit<UIPanel>();
    f("btnRefuse", &PopupPetFeederOffer::btnRefuse);
    f.Method("Accept", &PopupPetFeederOffer::Accept);
    f.Method("Refuse", &PopupPetFeederOffer::Refuse);
}

ENGINE_REGISTER(PopupPetFeederOffer);
