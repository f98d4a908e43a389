/*
 * Wraps the base bowl's clearing with a refill, so onComplete runs while the feeder is still
 * empty.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Pet/AutomaticPetFeeder.h"

#include "engine/content/Fields.h"

void AutomaticPetFeeder::GetCleared(std::function<void()> onComplete) {
    // Tested here as well as in the base, because clearing an empty feeder would otherwise go on
    // to Fill.
    if (!IsFilled()) return;
    PetBowl::GetCleared(std::move(onComplete));
    Fill();
}

void AutomaticPetFeeder::Describe(engine::Fields<AutomaticPetFeeder>& f) { f.Inherit<PetBowl>(); }

ENGINE_REGISTER(AutomaticPetFeeder);
