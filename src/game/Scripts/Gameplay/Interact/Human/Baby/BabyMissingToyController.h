#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/core/Relay.h"
#include "engine/render/Outline.h"

class BasicToy;
class QuestStepConfig;

// The house's one missing toy: the toy the baby wants, kept marked at its home spot until the
// player finds it. Picking it up completes the find step and the marking travels with it;
// putting it down again undoes the find.
class BabyMissingToyController : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    // Carries the toy and its marking.
    engine::Ref<engine::SceneObject> MissingToyWrapper;
    QuestStepConfig* findToyStep = nullptr;
    // The marking: an outline on the wrapper.
    engine::Ref<engine::Outline> highlight;

    BasicToy* Toy() const { return _toy.Get(); }
    // Marks `toy` at its home spot (clearing a toy already held first); it stays where it is put.
    void Init(BasicToy* toy);
    void PickToy();
    void UnpickToy();
    // Sends the held toy home unmarked and forgets it; the wrapper is let go of in every case.
    void Clear();

    void OnDestroy() override;
    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {findToyStep}; }
    static void Describe(engine::Fields<BabyMissingToyController>& f);

private:
    engine::Ref<BasicToy> _toy;
    engine::Connection _picked;
    engine::Connection _unpicked;
};
