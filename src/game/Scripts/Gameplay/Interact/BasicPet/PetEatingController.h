#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/anim/AnimationClip.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class BasicPet;
class MindBubble;
class PetBowl;
class QuestConfig;

// A pet's hunger: it falls steadily; a hungry pet refuses to be taken or petted, walks to its
// bowl, waits until the bowl is filled, eats for 2 s and is full again. Until the feeding quest of
// its kind is done, every trip to the bowl offers that quest; dog and cat meals count towards the
// pet-feeder offer.
class PetEatingController : public QLMonoBehaviour {
public:
    static constexpr float MaxSatiety = 100.0f;
    static constexpr float kEatingSeconds = 2;
    // Dog and cat meals that make the feeder offer.
    static constexpr int kMealsForOffer = 2;

    float minHungerRate = 0.2f;
    float maxHungerRate = 0.4f;
    engine::Ref<BasicPet> pet;
    // Off while the pet goes to eat and eats.
    engine::Ref<engine::Collider> col;
    engine::Ref<MindBubble> mindBubble;
    std::string foodSprite;
    engine::ClipTransition eatingAnim;
    engine::ClipTransition waitForFoodAnim;
    QuestConfig* fillFoodQuest = nullptr;
    // After each meal.
    engine::SceneEvent<> onEat;

    // Binds the bowl, makes hunger a condition of taking the pet, and starts full.
    void Init(PetBowl* bowl);
    bool IsHungry() const { return _satiety <= 0; }
    float Satiety() const { return _satiety; }
    float HungerRate() const { return _hungerRate; }
    PetBowl* Bowl() const { return _petBowl.Get(); }
    void ResetSatiety();
    void SetBowl(PetBowl* bowl);
    // Off to the bowl (the graph's eating action).
    void GoToEat();
    virtual void MoveToBowl();
    // Records the kind's feeding quest as done, once.
    void OnFeedQuestComplete();
    // After two dog or cat meals: the feeder offer that fits, and the count starts again.
    void TrySpecialOffer();

    void OnUpdate() override;
    static void Describe(engine::Fields<PetEatingController>& f);

protected:
    void Eating();

private:
    engine::Routine EatingRoutine();
    bool NotHungry() const { return !IsHungry(); }
    void ShowBubble(bool shown);

    float _satiety = MaxSatiety;
    float _hungerRate = 0;
    engine::Ref<PetBowl> _petBowl;
    engine::RoutineHandle _eatingRoutine;
};
