/*
 * Adds to the shared character behaviour what is particular to the father: his wandering points,
 * taken from the house and written into his graph, his random idle pose and his name in the log.
 */
#include "Scripts/Gameplay/Interact/Human/Father/Father.h"

#include <cstdio>
#include <string>

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherEatingController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherWatchTVController.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

// The conversion to the base pointer needs FatherAnimation's full definition, which the header
// only forward-declares, so the body stays here.
CharacterAnimationBase* Father::NpcAnimation() { return Animation.Get(); }

void Father::Init() {
    ActingNPC::Init();
    HouseManager* house = HouseManager::Instance();
    // Without a house the points are passed on as null.
    SetWanderingPoints(house ? house->FatherWanderingPoint.Get() : nullptr);
}

void Father::PrepareWandering() {
    BaseNPC::PrepareWandering();
    // Picked anew at each call, so his pose can differ from one idle to the next.
    if (FatherAnimation* animation = Animation.Get()) animation->RandomIdle();
}

void Father::LogMoment(const std::string& what) { BaseNPC::LogMoment("father", what); }

void Father::Describe(engine::Fields<Father>& f) {
    f.Inherit<ActingNPC>();
    f("Animation", &Father::Animation)("EatingController", &Father::EatingController);
    f("WatchTVController", &Father::WatchTVController)("ChangeController", &Father::ChangeController);
}

ENGINE_REGISTER(Father);
