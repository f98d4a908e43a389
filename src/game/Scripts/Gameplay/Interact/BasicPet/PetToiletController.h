#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/anim/AnimationClip.h"
#include "engine/routine/Routine.h"

class BasicPet;
class Stain;

// A pet's toilet: meals make it need the toilet after a random delay; it stops where it is and
// leaves a pee stain or a poop, a random number of extra times per meal, each after its own delay.
class PetToiletController : public QLMonoBehaviour {
public:
    engine::Ref<BasicPet> pet;
    // Meals needed before the toilet is needed.
    int minEatCount = 1;
    // Extra trips after a meal, drawn from [minToiletCount, maxToiletCount).
    int minToiletCount = 0;
    int maxToiletCount = 2;
    // Seconds before a trip.
    float minDelay = 20;
    float maxDelay = 40;
    engine::Ref<Stain> peeStainTemplate;
    engine::Ref<engine::SceneObject> poopTemplate;
    // Where they are created, with their rotation; the pet itself when left empty.
    engine::Ref<engine::SceneObject> peePoint;
    engine::Ref<engine::SceneObject> defecatePoint;
    engine::ClipTransition peeAnim;
    engine::ClipTransition defecateAnim;

    bool IsAnsweringNatureCall() const { return _isAnsweringNatureCall; }
    bool NeedToilet() const { return _eatCount >= minEatCount && _timeSinceLastToiletCheck >= _delay; }
    int EatCount() const { return _eatCount; }
    int ToiletCount() const { return _toiletCount; }
    float Delay() const { return _delay; }

    // After every meal: the count, the extra trips and the delay start again.
    void OnPetEat();
    // Pee or poop, an even chance.
    void AnswerNatureCall();
    // A trip; ignored while one is in progress.
    void Pee();
    void Defecate();
    void OnStartAnswerNatureCall() { _isAnsweringNatureCall = true; }
    // Ends a trip: the cycle ends when no trips remain, else the next one is due after a new delay.
    void OnEndAnswerNatureCall();
    void CalculateToiletCount();
    void CalculateToiletDelay();

    void OnUpdate() override;
    static void Describe(engine::Fields<PetToiletController>& f);

private:
    engine::Routine Trip(const engine::ClipTransition* clip, bool pee);

    bool _isAnsweringNatureCall = false;
    int _eatCount = 0;
    int _toiletCount = 0;
    float _timeSinceLastToiletCheck = 0;
    float _delay = 0;
    engine::RoutineHandle _trip;
};
