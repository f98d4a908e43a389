#pragma once
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPlace.h"

// The cradle: a sleepy baby laid in it falls asleep; taking it out stops the wake-up timer.
// Its customisation and the first-exit lesson come with the baby's places.
class BabyCradle : public BabyPlace {
public:
    void OnBabyGetIn() override;
    void OnBabyGetOut() override;

    static void Describe(engine::Fields<BabyCradle>& f);
};
