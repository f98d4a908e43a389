#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Human/Baby/DiaperChangeData.h"

class InteractData;

// The diaper change, step by step: the dirty diaper off, the powder, the new diaper. Only the
// steps are here; the diaper models, the dirty diaper to throw away and the quest come with the
// diaper episode.
class BabyDiaperChangeController : public QLMonoBehaviour {
public:
    DiaperChangeData& Data() { return _data; }

    // Starts a change: the dirty diaper is the first to go.
    void StartDiaperQuest() { _data.CurrentState = BabyDiaperChangeState::TakeoffDirtyDiaper; }
    void TakeOffDirtyDiaper(InteractData* interactData);
    void ApplyPowder();
    void WearNewDiaper();
    void HighlightDiaper(bool highlighted) { _diaperHighlighted = highlighted; }
    bool DiaperHighlighted() const { return _diaperHighlighted; }

    static void Describe(engine::Fields<BabyDiaperChangeController>& f);

private:
    DiaperChangeData _data;
    bool _diaperHighlighted = false;
};
