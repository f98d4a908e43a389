#pragma once
#include "Scripts/Data/CharacterId.h"
#include "Scripts/Gameplay/Interact/Human/BubbleType.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class DishConfig;

// A family member's meal (TBase, the member's activity base: the father's, the sister's). The
// member waits at the table on the phone, without limit, for a dish meant for them; eats it for
// 30 s from the moment of sitting, then gets up. A dish served during the walk there shows on the
// member's plates at once and waits.
template <class TBase>
class FamilyEatingController : public TBase {
public:
    static constexpr float kEatingTime = 30;

    engine::Ref<engine::SceneObject> fork;
    engine::Ref<engine::SceneObject> phone;
    engine::SceneEvent<> onStartEating;
    engine::Ref<engine::SceneObject> bubblePoint;

    // The binding, fork and phone hidden.
    void Init() override;
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // The dish wished for, shown in the bubble at the next sitting down.
    void SetBubbleEgg() { _bubbleType = BubbleType::Egg; }
    void SetBubbleSpaghetti() { _bubbleType = BubbleType::Spaghetti; }
    void ClearBubble();
    // The dish on the member's plates, then the meal (which waits for the member to sit).
    void StartEating(DishConfig* dish);
    // The meal without touching the table.
    void StartEating();
    // A running meal starts over (its 30 s begin again); nothing when none runs.
    void RestartEating();
    // Sitting at the table for the meal.
    bool IsEating() const { return _reachSeat; }
    BubbleType WishedDish() const { return _bubbleType; }

    static void Describe(engine::Fields<FamilyEatingController>& f);

protected:
    // Whose plates on the eating table are this member's.
    virtual CharacterId Diner() const = 0;
    // Seated on the phone, the interactable and the bubble of the wished-for dish up.
    void SetUp() override;

    BubbleType _bubbleType = BubbleType::None;

private:
    engine::Routine Eating();
    void FinishEating();

    engine::RoutineHandle _eatingCrt;
    bool _reachSeat = false;
};
