#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/content/SceneEvent.h"

class IndicatorTarget;
class PickableItemConfig;
class QuestStepConfig;

// A household spot of a quest step (the tap, the baby's cot, the toy box) that stands in for the
// household objects still to come: the player uses it with her hands while an active quest waits
// on its step and, when it asks for one, while she carries an item of the asked kind, which it can
// take from her. A pick step uses TryDone from the item kind's pick listener instead.
class QuestItem : public QLMonoBehaviour, public IInteractable {
public:
    // The step this spot finishes; it is "wanted" while an active quest waits on it.
    QuestStepConfig* step = nullptr;
    // The kind of item the hands must carry to use the spot; none: empty hands or anything.
    PickableItemConfig* requiredItem = nullptr;
    // Takes the carried item out of the hands (and out of the house) when used.
    bool takeCarriedItem = false;
    engine::Ref<engine::Outline> highlight;
    // Set up in the scene, usually to the step's Done.
    engine::SceneEvent<> onInteract;
    // The HUD marker pointing at the spot: on, bound to the step, exactly while the spot is wanted.
    engine::Ref<IndicatorTarget> indicator;

    bool IsWanted() const;
    // Finishes the step while it is wanted (the pick of an item kind).
    void TryDone();

    engine::SceneObject* Context() override { return &Object(); }
    bool CanInteract(InteractData* interactData) override;
    void Interact(InteractData* interactData) override;
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    void OnUpdate() override;
    void OnDisable() override;

    static void Describe(engine::Fields<QuestItem>& f);

private:
    void ShowIndicator(bool on);

    bool _indicatorOn = false;
};
