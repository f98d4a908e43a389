#pragma once
#include "Scripts/Data/ToyType.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class PoolMissingController;
class QuestStepConfig;

// The sister's toy went missing in the pool: one of the house's free toys is hidden there and she
// waits by the pool (60 s, or without limit when a quest asked) for the player to bring it. The
// toy brought in time pays (unless a quest asked); she holds it for 2 s, then the wish ends.
class SisterMissingToyController : public SisterInteractController, public IQuestStepCompleter {
public:
    static constexpr float kWaitingTime = 60;
    static constexpr float kHoldTime = 2;

    engine::Ref<engine::SceneObject> bubblePoint;
    engine::SceneEvent<> onGetToy;
    QuestStepConfig* bringToyToSisterStep = nullptr;
    // The prop in her hand for each toy.
    SerializedDictionary<ToyType, engine::Ref<engine::SceneObject>> toysOnHand;
    // What she wants; kept after the wish ends, set again only by the next start.
    ToyType MissingToy = ToyType::None;

    std::string InteractName() const override { return "SisterMissingToy"; }
    NpcActionPoint* InteractPoint() override;
    // Hides a free toy in the pool, then the shared start.
    void OnStartAction() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // A quest wants the toy: she waits without limit and the toy pays nothing.
    void OnQuestStart();
    // The toy arrived.
    void GetToy(ToyType toy);
    bool WaitsForPlayerLongTerm() const { return _waitForPlayerLongTerm; }

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    void OnCreate() override;
    static void Describe(engine::Fields<SisterMissingToyController>& f);

protected:
    SisterAction Action() const override { return SisterAction::MissingToy; }
    void SetUp() override { StandPoolInstant(); }

private:
    void StandPoolInstant();
    void HoldToy(ToyType toy);
    void HideToysOnHand();
    engine::Routine WaitingToy();
    engine::Routine HoldingToy();

    engine::Ref<PoolMissingController> _poolMissingController;
    bool _waitForPlayerLongTerm = false;
    engine::RoutineHandle _waitingToyCrt;
};
