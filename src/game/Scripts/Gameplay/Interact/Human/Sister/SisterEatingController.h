#pragma once
#include "Scripts/Gameplay/Interact/Human/BubbleType.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class DishConfig;

// The sister waits at the table on her phone, without limit, for a dish meant for her; she eats
// it for 30 s from the moment she sits, then gets up. A dish served while she still walks there
// shows on her plates at once and waits for her.
class SisterEatingController : public SisterInteractController {
public:
    static constexpr float kEatingTime = 30;

    engine::Ref<engine::SceneObject> fork;
    engine::Ref<engine::SceneObject> phone;
    engine::SceneEvent<> onStartEating;
    engine::Ref<engine::SceneObject> bubblePoint;

    std::string InteractName() const override { return "SisterEating"; }
    NpcActionPoint* InteractPoint() override;
    // Her binding, fork and phone hidden.
    void Init() override;
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // A quest wants her at the table: seen, she walks there; unseen (or already there), she is
    // seated at once.
    void OnQuestStart();
    // The dish she wishes for, shown in her bubble when she next sits down.
    void SetBubbleEgg() { _bubbleType = BubbleType::Egg; }
    void SetBubbleSpaghetti() { _bubbleType = BubbleType::Spaghetti; }
    void SetBubblePudding() { _bubbleType = BubbleType::Pudding; }
    void SetBubbleSoup() { _bubbleType = BubbleType::Soup; }
    void ClearBubble();
    // The dish on her plates, then the meal (which waits for her to sit).
    void StartEating(DishConfig* dish);
    // The meal without touching the table.
    void StartEating();
    // A running meal starts over (its 30 s begin again); nothing when none runs.
    void RestartEating();
    // Sitting at the table for her meal.
    bool IsEating() const { return _reachSeat; }
    BubbleType WishedDish() const { return _bubbleType; }

    static void Describe(engine::Fields<SisterEatingController>& f);

protected:
    SisterAction Action() const override { return SisterAction::Eating; }
    // Seated on her phone, her interactable and the bubble of the dish she wishes for up.
    void SetUp() override { WaitForFoodInstant(); }

private:
    void WaitForFoodInstant();
    engine::Routine Eating();
    void FinishEating();

    engine::RoutineHandle _eatCrt;
    BubbleType _bubbleType = BubbleType::None;
    bool _reachSeat = false;
};
