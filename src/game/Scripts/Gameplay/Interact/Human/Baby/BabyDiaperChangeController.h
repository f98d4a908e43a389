#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Human/Baby/DiaperChangeData.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/content/SceneEvent.h"
#include "engine/render/Outline.h"

namespace engine {
class Collider;
}
class BodyDiaper;
class DirtyDiaper;
class InteractData;
class QuestStepConfig;

// A diaper change, step by step on the changing table: the dirty diaper off (into the player's
// hands, to throw away), the powder, the new diaper.
class BabyDiaperChangeController : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    // Seconds between the dirty diaper coming off and its step being done.
    static constexpr float TakeOffStepDelay = 0.35f;

    engine::Ref<::BodyDiaper> bodyDiaper;
    engine::Ref<engine::Collider> diaperCollider;
    engine::Ref<DirtyDiaper> dirtyDiaperTemplate;
    QuestStepConfig* takeOffDirtyDiaperStep = nullptr;
    QuestStepConfig* applyPowderStep = nullptr;
    QuestStepConfig* wearNewDiaperStep = nullptr;
    engine::SceneEvent<> onStartChangeDiaper;
    engine::SceneEvent<> onCompleteChangeDiaper;
    engine::Ref<engine::Outline> diaperHighlight;

    DiaperChangeData& Data() { return _data; }
    ::BodyDiaper* BodyDiaper() const { return bodyDiaper.Get(); }

    // Starts (or restarts) a change: the diaper shows dirty, its collider comes on, the baby cries.
    void StartDiaperQuest();
    // On the table with the dirty diaper still on: frees the hands of a throwable item when they
    // hold one and takes the diaper off; false when it does not apply or the hands stay full.
    bool CheckTakeOffDirtyDiaper(InteractData* interactData);
    // The dirty diaper comes off into the player's hands; its step is done a moment later.
    void TakeOffDirtyDiaper(InteractData* interactData);
    // On the table with the dirty diaper still on.
    bool CheckFocusDiaper();
    engine::Outline* HighlightDiaper(bool highlighted);
    bool DiaperHighlighted() const { return _diaperHighlighted; }
    // Only in Powder: the new diaper comes next.
    void ApplyPowder();
    // Only in WearNewDiaper: the clean diaper goes on and the change is over.
    void WearNewDiaper();

    std::vector<const QuestStepConfig*> StepsItCompletes() const override {
        return {takeOffDirtyDiaperStep, applyPowderStep, wearNewDiaperStep};
    }
    static void Describe(engine::Fields<BabyDiaperChangeController>& f);

private:
    void SetDiaperColliderEnabled(bool enabled);
    DiaperChangeData _data;
    bool _diaperHighlighted = false;
};
