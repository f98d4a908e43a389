#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class BaseNeighborPrankInteractable;

// The rewarded-ad door in front of a prank spot, wired to the spot's scene events: a use that
// needs an ad (onForceUnlock) shows the rewarded ad of the spot's placement, and the prank starts
// only when the ad pays out. A declined or failed ad starts nothing.
class NeighborPrankAdUnlock : public QLMonoBehaviour {
public:
    engine::Ref<BaseNeighborPrankInteractable> prank;

    // The spot is focused and needs an ad for the placement.
    void StartUnlock(std::string placement);
    // The focus ended.
    void EndUnlock();
    // The spot was used: the ad for the placement, then the prank.
    void ForceUnlock(std::string placement);
    // The placement of the focused spot that needs an ad, empty when none.
    const std::string& OfferedPlacement() const { return _offered; }

    static void Describe(engine::Fields<NeighborPrankAdUnlock>& f);

private:
    std::string _offered;
};
