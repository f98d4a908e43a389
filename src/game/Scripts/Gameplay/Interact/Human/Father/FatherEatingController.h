#pragma once
#include "Scripts/Gameplay/Interact/Human/BubbleType.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class DishConfig;

// The father waits at the table, without limit, for a dish meant for him; he eats it for 30 s
// from the moment he sits, then gets up. A dish served while he still walks there shows on his
// plates at once and waits for him.
class FatherEatingController : public FatherInteractController {
public:
    static constexpr float kEatingTime = 30;

    engine::Ref<engine::SceneObject> fork;
    engine::Ref<engine::SceneObject> phone;
    engine::SceneEvent<> onStartEating;
    engine::Ref<engine::SceneObject> bubblePoint;

    std::string InteractName() const override { return "FatherEating"; }
    NpcActionPoint* InteractPoint() override;
    // His binding, fork and phone hidden.
    void Init() override;
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // The dish he wishes for, shown in his bubble when he next sits down.
    void SetBubbleEgg() { _bubbleType = BubbleType::Egg; }
    void SetBubbleSpaghetti() { _bubbleType = BubbleType::Spaghetti; }
    void ClearBubble();
    // The dish on his plates, then the meal (which waits for him to sit).
    void StartEating(DishConfig* dish);
    // The meal without touching the table.
    void StartEating();
    // A running meal starts over (its 30 s begin again); nothing when none runs.
    void RestartEating();
    // Sitting at the table for his meal.
    bool IsEating() const { return _reachSeat; }
    BubbleType WishedDish() const { return _bubbleType; }

    static void Describe(engine::Fields<FatherEatingController>& f);

protected:
    FatherAction Action() const override { return FatherAction::Eating; }
    // Seated on his phone, his interactable and the bubble of the dish he wishes for up.
    void SetUp() override;

private:
    engine::Routine Eating();
    void FinishEating();
    void ShowProp(const engine::Ref<engine::SceneObject>& obj, bool shown);

    engine::RoutineHandle _eatingCrt;
    BubbleType _bubbleType = BubbleType::None;
    bool _reachSeat = false;
};
