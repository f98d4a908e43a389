#pragma once
#include <vector>

#include "Scripts/Data/PlantType.h"
#include "Scripts/Gameplay/Situation/SituationItemBase.h"

// The neighbour woman comes to trade for a plant that is ripe in the player's garden: the first
// ripe kind of `plants`. Only while she is doing nothing else.
class NeighbourTradingSituation : public SituationItemBase {
public:
    // The plants she may want, first choice first.
    std::vector<PlantType> plants;

    PlantType WantedPlant() const { return _wantedPlant; }

    // The base, then a listed plant is ripe, then the woman is free, stopping at the first no.
    bool CanTrigger() override;
    // Takes the first listed kind with a ripe plant as the wish; false when none.
    bool CheckPlant();
    bool CheckNeighbour() const;
    // The base start, then the woman's trade for the wish.
    void OnSituationStart() override;

    static void Describe(engine::Fields<NeighbourTradingSituation>& f);

private:
    PlantType _wantedPlant = PlantType::None;
};
