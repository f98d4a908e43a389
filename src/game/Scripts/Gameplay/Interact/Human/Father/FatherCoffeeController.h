#pragma once
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

// The father wants a cup of coffee at the table: he sits with his phone and waits (60 s unless a
// quest asked) for the player to bring one, then drinks it.
class FatherCoffeeController : public FatherInteractController {
public:
    static constexpr float kWaitingTime = 60;
    static constexpr float kDrinkingTime = 10;

    engine::Ref<engine::SceneObject> bubblePoint;
    // The cup in his hand while he drinks.
    engine::Ref<engine::SceneObject> coffeeCup;
    engine::Ref<engine::SceneObject> phone;
    engine::SceneEvent<> onStartDrink;

    std::string InteractName() const override { return "FatherCoffee"; }
    NpcActionPoint* InteractPoint() override;
    // His binding, his cup hidden.
    void Init() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // A quest wants the coffee: he waits without limit and the coffee pays nothing.
    void OnQuestStart();
    // The coffee arrived.
    void StartDrinkingCoffee();

    static void Describe(engine::Fields<FatherCoffeeController>& f);

protected:
    FatherAction Action() const override { return FatherAction::Coffee; }
    // Waiting: his pose, the wait (unless a quest asked), his interactable and the coffee bubble.
    void SetUp() override;
    // How he waits: at the table on his phone.
    virtual void WaitingPose();
    // Whether coffee brought in time pays.
    virtual bool PaysReward() const { return true; }
    virtual engine::Routine Drinking();
    // Props and bubble away.
    virtual void ClearActivity();
    void Show(const engine::Ref<engine::SceneObject>& obj, bool shown);

private:
    engine::Routine WaitingCoffee();

    engine::RoutineHandle _waitingCoffeeCrt;
    engine::RoutineHandle _drinkingCrt;
    bool _waitForCoffeeLongTerm = false;
};
