#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "engine/graph/ConditionNode.h"
#include "engine/graph/GraphLink.h"

// Holds while the pet's eating controller says it is hungry; false without a pet or controller.
class IsPetHungryCondition : public engine::ConditionNode {
public:
    engine::Link<BasicPet> Pet{this, "Pet"};

    bool Check() override;
};
