#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/routine/Routine.h"

// The house's registry of characters and places. For now only what the items need: hiding an
// item for a while.
class HouseManager : public QLSingletonDestroy<HouseManager> {
public:
    // Deactivates the object and shows it again after `duration` seconds, on the first frame it is
    // out of the main camera's view from then on.
    void TemporaryHideItem(engine::SceneObject* obj, float duration);
    static void Describe(engine::Fields<HouseManager>& f);

private:
    engine::Routine HideRoutine(engine::SceneObject* target, float duration);
};
