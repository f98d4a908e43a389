#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/ToyType.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class Baby;
class BabyMissingToyController;
class BasicToy;
class QuestStepConfig;

// The baby's wish for one of the house's toys: the toy is marked at its home spot, found and
// brought; the baby then plays with it for a while.
class BabyWantToyController : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    // Seconds the baby plays with a toy it was given.
    static constexpr float PlayDuration = 9;

    engine::Ref<::Baby> baby;
    engine::SceneEvent<> onWantToy;
    engine::SceneEvent<> onGetToy;
    engine::SceneEvent<> onStopPlayingToy;
    // The toy models shown in the baby's hands, by kind.
    SerializedDictionary<ToyType, engine::Ref<engine::SceneObject>> toysOnHand;
    QuestStepConfig* findToyStep = nullptr;
    QuestStepConfig* bringToyForBabyStep = nullptr;
    bool IsWantingToy = false;
    bool IsPlayingToy = false;
    // The kind wanted; None when no toy is wanted.
    ToyType WantToy = ToyType::None;

    // The toy wanted now, marked by the house's missing-toy controller.
    BasicToy* WantedToy() const { return _toy.Get(); }
    // Wishes for a toy of the house not in the player's hands nor lent to another episode; with
    // none to offer the wish does not start.
    void StartWantToy();
    // The wanted toy given: the wish ends and the play starts.
    void GetToy(BasicToy* toy);
    // Shows the wanted kind in the baby's hands (none once the wish is gone) and plays 9 s.
    void HoldToy();
    void HideToy();
    void StopPlayToy();

    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {bringToyForBabyStep}; }
    static void Describe(engine::Fields<BabyWantToyController>& f);

private:
    engine::Routine Playing();
    engine::RoutineHandle _stopPlayingCrt;
    engine::Ref<BasicToy> _toy;
    engine::Ref<BabyMissingToyController> _babyMissingToyController;
};
