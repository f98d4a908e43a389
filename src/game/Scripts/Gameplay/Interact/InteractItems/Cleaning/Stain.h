#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICleanable.h"

// A mess on the floor or a wall: a drawing, a puddle. For now it is clean or not, and cleaning it
// takes it out of the house's lists.
class Stain : public QLMonoBehaviour, public ICleanable {
public:
    engine::SceneObject* Context() override { return &Object(); }
    bool IsClean() override { return _isClean; }
    void GetCleaned() override;

    static void Describe(engine::Fields<Stain>& f);

private:
    bool _isClean = false;
};
