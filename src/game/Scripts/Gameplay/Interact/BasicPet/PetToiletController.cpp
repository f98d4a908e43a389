/*
 * Times a pet's toilet trips and plays them out. OnPetEat restarts the timer and draws the trip
 * count and delay; OnUpdate only advances the timer, so a caller has to test NeedToilet and then
 * call AnswerNatureCall. Pee and Defecate raise a busy flag and start Trip, which plays the clip,
 * leaves the mess and finishes in OnEndAnswerNatureCall, where the flag drops and either the next
 * delay is drawn or the cycle closes.
 */
#include "Scripts/Gameplay/Interact/BasicPet/PetToiletController.h"

#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetAnimation.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/runtime/World.h"

void PetToiletController::OnUpdate() { _timeSinceLastToiletCheck += engine::Time::DeltaTime(); }

void PetToiletController::CalculateToiletCount() {
    // The upper bound is excluded: the defaults 0 and 2 give 0 or 1 extra trips, so one or two in
    // all.
    _toiletCount = engine::Random::Global().Range(minToiletCount, maxToiletCount);
}

void PetToiletController::CalculateToiletDelay() { _delay = engine::Random::Global().Range(minDelay, maxDelay); }

void PetToiletController::OnPetEat() {
    _timeSinceLastToiletCheck = 0;
    _eatCount += 1;
    CalculateToiletCount();
    CalculateToiletDelay();
}

void PetToiletController::AnswerNatureCall() {
    if (engine::Random::Global().Value() < 0.5f) {
        Pee();
    } else {
        Defecate();
    }
}

void PetToiletController::Pee() {
    if (_isAnsweringNatureCall) return;
    // Raised before the routine starts, so a second call during the trip returns at the check
    // above.
    OnStartAnswerNatureCall();
    _trip = engine::StartRoutine(this, Trip(&peeAnim, true));
}

void PetToiletController::Defecate() {
    if (_isAnsweringNatureCall) return;
    OnStartAnswerNatureCall();
    _trip = engine::StartRoutine(this, Trip(&defecateAnim, false));
}

engine::Routine PetToiletController::Trip(const engine::ClipTransition* clip, bool pee) {
    BasicPet* p = pet.Get();
    if (PetAnimation* anim = p ? p->petAnimation.Get() : nullptr) anim->Action(*clip, true);
    co_await engine::Wait(clip->Duration());
    // Read after the wait, so the mess appears where the point is when the clip ends.
    const engine::SceneObject* at = pee ? peePoint.Get() : defecatePoint.Get();
    const engine::Transform& where = at ? at->GetTransform() : GetTransform();
    const engine::Vec3 position = where.Position();
    const engine::Quat rotation = where.Rotation();
    if (pee) {
        if (const Stain* stain = peeStainTemplate.Get()) engine::Instantiate(stain, position, rotation);
    } else if (const engine::SceneObject* poop = poopTemplate.Get()) {
        engine::Instantiate(poop, position, rotation);
    }
    OnEndAnswerNatureCall();
}

void PetToiletController::OnEndAnswerNatureCall() {
    _isAnsweringNatureCall = false;
    // With one extra trip drawn, the first ending takes the count from 1 to 0 and sets a new
    // delay; the second finds 0 and clears the meals, so with minEatCount at its default of 1
    // NeedToilet is false until the next meal.
    if (_toiletCount <= 0) {
        _eatCount = 0;
        return;
    }
    _toiletCount -= 1;
    _timeSinceLastToiletCheck = 0;
    CalculateToiletDelay();
}

void PetToiletController::Describe(engine::Fields<PetToiletController>& f) {
    f("pet", &PetToiletController::pet)("minEatCount", &PetToiletController::minEatCount);
    f("minToiletCount", &PetToiletController::minToiletCount)("maxToiletCount", &PetToiletController::maxToiletCount);
    f("minDelay", &PetToiletController::minDelay)("maxDelay", &PetToiletController::maxDelay);
    f("peeStainTemplate", &PetToiletController::peeStainTemplate)("poopTemplate", &PetToiletController::poopTemplate);
    f("peePoint", &PetToiletController::peePoint)("defecatePoint", &PetToiletController::defecatePoint);
    f("peeAnim", &PetToiletController::peeAnim)("defecateAnim", &PetToiletController::defecateAnim);
    f.Method("OnPetEat", &PetToiletController::OnPetEat);
}

ENGINE_REGISTER(PetToiletController);
