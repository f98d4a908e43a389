/*
 * Pure interface that adds two microwave queries and a picked relay to a game object.
 */
#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"
#include "engine/core/Relay.h"

// Food the microwave takes.
class IMicrowaveCookable : public virtual IGameObject {
public:
    virtual engine::Relay<>& PickedEvent() = 0;
    virtual bool HasMicrowaveSmoke() = 0;
    virtual bool CanPutInMicroWave() = 0;
};
