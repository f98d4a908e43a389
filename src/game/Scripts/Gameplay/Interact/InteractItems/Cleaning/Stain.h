#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICleanable.h"
#include "engine/content/SceneEvent.h"

// A mess on the floor or a wall: a drawing, a puddle. It starts with 60 of dirt and, lying on the
// floor where the robot cleaner may take it, joins the house's cleanables; cleaning it raises
// onGetCleaned, takes it out of that list and, when autoDestroy is set, removes it.
class Stain : public QLMonoBehaviour, public ICleanable {
public:
    // The dirt a fresh stain holds.
    static constexpr float StartDirt = 60;
    // Only a stain lower than this joins the house's cleanables.
    static constexpr float FloorHeight = 0.05f;

    // Remove the stain's object once cleaned (a fading drawing leaves that to its fade).
    bool autoDestroy = true;
    bool canBeCleanByRobot = false;
    // Raised on every clean, with the stain.
    engine::SceneEvent<Stain*> onGetCleaned;
    float dirtValue = 0;
    bool addedToHouseCleanables = false;

    engine::SceneObject* Context() override { return &Object(); }
    bool IsClean() override { return dirtValue <= 0; }
    // Raises onGetCleaned, leaves the house's cleanables, and goes when autoDestroy is set; the
    // dirt value is left as it is.
    void GetCleaned() override;

    void OnStart() override;
    // A stain removed any other way leaves the house's cleanables too, so nothing finds it there.
    void OnDestroy() override;
    static void Describe(engine::Fields<Stain>& f);

private:
    void LeaveHouseCleanables();
};
