#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Data/PlantType.h"

// The garden's plant areas. Until the garden is planted, no plant is ever ripe.
class PlantingManager : public QLSingletonDestroy<PlantingManager> {
public:
    // Whether some plant of the kind stands ripe in some plant area, ready to harvest.
    virtual bool CheckHasHatchable(PlantType type) const;

    static void Describe(engine::Fields<PlantingManager>& f);
};
