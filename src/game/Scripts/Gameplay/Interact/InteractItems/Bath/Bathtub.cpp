/*
 * Tracks one bath from entry to exit: entering clears the soap and rinse results and listens to
 * the baby's bath controller, whose signals fill them in, and leaving stops the listening.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Bath/Bathtub.h"

#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBathController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBubbleController.h"
#include "engine/content/Fields.h"

void Bathtub::OnBabyGetIn() {
    BabyPlace::OnBabyGetIn();
    Baby* baby = BabyInside();
    if (!baby) return;
    baby->SetIsInBathTub(true);
    if (BabyBubbleController* bubbles = baby->BubbleController.Get()) bubbles->HideBubbles();
    // Old connections go first, so a repeated entry does not leave signals from an earlier bath
    // writing into the fresh results.
    Disconnect();
    _soapSkin = -1;
    _showerComplete = false;
    if (BabyBathController* bath = baby->BathController.Get()) {
        _soap = bath->onStartGetSoap.Connect(&_soap, [this](int index) { _soapSkin = index; }, this);
        _shower = bath->onCompleteShower.Connect(&_shower, [this] { _showerComplete = true; }, this);
    }
}

void Bathtub::OnBabyGetOut() {
    if (Baby* baby = BabyInside()) baby->SetIsInBathTub(false);
    // Just the listening ends here; the results keep their values until the next baby gets in.
    Disconnect();
    BabyPlace::OnBabyGetOut();
}

void Bathtub::Disconnect() {
    _soap.Disconnect();
    _shower.Disconnect();
}

void Bathtub::OnDestroy() { Disconnect(); }

void Bathtub::Describe(engine::Fields<Bathtub>& f) { f.Inherit<BabyPlace>(); }

ENGINE_REGISTER(Bathtub);
