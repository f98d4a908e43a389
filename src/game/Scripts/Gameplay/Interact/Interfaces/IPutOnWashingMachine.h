#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"
#include "engine/core/Relay.h"

// Can go into the washing machine.
class IPutOnWashingMachine : public virtual IGameObject {
public:
    virtual bool CanPutOnWashingMachine() = 0;
    virtual engine::Relay<>& PickedEvent() = 0;
};
