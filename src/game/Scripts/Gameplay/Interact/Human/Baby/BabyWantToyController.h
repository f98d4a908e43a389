#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/ToyType.h"

class BasicToy;

// The baby's wish for a toy and its play. Only the wish and the play state are here; the missing
// toy, the play time and the bubbles come with the toy episode.
class BabyWantToyController : public QLMonoBehaviour {
public:
    // The toy wanted; None when no toy is wanted.
    ToyType WantToy = ToyType::None;

    bool IsWantingToy() const { return WantToy != ToyType::None; }
    bool IsPlayingToy() const { return _isPlayingToy; }
    void StartWantToy(ToyType toyType) { WantToy = toyType; }
    // The wanted toy given: the wish ends and the play starts.
    void GetToy(BasicToy* toy);
    void StopPlayToy() { _isPlayingToy = false; }

    static void Describe(engine::Fields<BabyWantToyController>& f);

private:
    bool _isPlayingToy = false;
};
