#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/PetType.h"

class PetHouse;

// Unlocks its house when the hub announces its kind of pet, while enabled.
class PetUnlockListener : public QLMonoBehaviour {
public:
    PetType petType = PetType::None;
    engine::Ref<PetHouse> petHouse;

    void OnEnable() override;
    static void Describe(engine::Fields<PetUnlockListener>& f);

private:
    void HandleUnlockPet(PetType type);
};
