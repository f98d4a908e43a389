#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/core/Connection.h"
#include "engine/render/Outline.h"

class BasicToy;
class QuestStepConfig;

// Hides the sister's missing toy in the pool and follows the player finding it: the toy lies
// under a wrapper at one of the hiding places, highlighted, until picked; picking it completes the
// find step and the wrapper follows the toy, dropping it again undoes the step.
class PoolMissingController : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    // The hiding places in the pool.
    std::vector<engine::Ref<engine::SceneObject>> missingToyPlaces;
    // The highlight around the hidden toy; on the wrapper.
    engine::Ref<engine::Outline> highlight;
    engine::Ref<engine::SceneObject> missingToyWrapper;
    QuestStepConfig* findMissingToyStep = nullptr;

    engine::SceneObject* MissingToyWrapper() const { return missingToyWrapper.Get(); }
    BasicToy* HiddenToy() const { return _toy.Get(); }

    // Hides the toy (a toy already in hiding goes home first) at a random hiding place.
    void Init(BasicToy* toy);
    // The hidden toy goes home and is free again; the wrapper comes loose in every case.
    void Clear();
    // The player took the hidden toy.
    void PickToy();
    // The player let go of it again.
    void UnpickToy();

    std::vector<const QuestStepConfig*> StepsItCompletes() const override;
    static void Describe(engine::Fields<PoolMissingController>& f);

private:
    engine::Ref<BasicToy> _toy;
    bool _toyWasKinematic = false;
    bool _toyInHand = false;
    engine::Connection _picked;
    engine::Connection _unpicked;
};
