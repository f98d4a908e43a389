#include "Scripts/Gameplay/Interact/Human/Baby/BabyCradle.h"

#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabySleepController.h"
#include "engine/content/Fields.h"

void BabyCradle::OnBabyGetIn() {
    BabyPlace::OnBabyGetIn();
    Baby* baby = BabyInside();
    BabySleepController* sleep = baby ? baby->SleepController.Get() : nullptr;
    if (sleep && sleep->IsSleepy) sleep->StartSleep();
}

void BabyCradle::OnBabyGetOut() {
    Baby* baby = BabyInside();
    BabyPlace::OnBabyGetOut();
    if (BabySleepController* sleep = baby ? baby->SleepController.Get() : nullptr) sleep->TryEndSleep();
}

void BabyCradle::Describe(engine::Fields<BabyCradle>& f) { f.Inherit<BabyPlace>(); }

ENGINE_REGISTER(BabyCradle);
