#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/InteractEnums.h"

class InteractData;

// The player's hands. Only what items call of them is here so far: the hand containers and the
// drop; finding, focusing and using objects come with the player.
class PlayerInteract : public QLMonoBehaviour {
public:
    struct CarryItemContainer {
        CarryType carryType = CarryType::RightHandLoose;
        engine::Ref<engine::SceneObject> container;
        static void Describe(engine::Fields<CarryItemContainer>& f);
    };

    InteractData* interactData = nullptr;
    std::vector<CarryItemContainer> carryItemContainerMap;

    // The hand container for the carry type; null when there is none.
    engine::Transform* GetCarryItemContainer(CarryType carryType) const;
    // Drops the carried item when it may leave the hands; with `release` the hands are emptied too.
    // False when nothing that can leave the hands is carried.
    bool TryDropItem(bool release);

    static void Describe(engine::Fields<PlayerInteract>& f);
};
