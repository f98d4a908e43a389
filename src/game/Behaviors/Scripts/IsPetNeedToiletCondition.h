#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "engine/graph/ConditionNode.h"
#include "engine/graph/GraphLink.h"

// Holds while the pet's toilet controller says it needs the toilet; false without a pet or controller.
class IsPetNeedToiletCondition : public engine::ConditionNode {
public:
    engine::Link<BasicPet> Pet{this, "Pet"};

    bool Check() override;
};
