/*
 * Pure interface that pairs going onto and coming off a grill with a relay for the pick.
 */
#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"
#include "engine/core/Relay.h"
#include "engine/scene/SceneObject.h"

// Food for the barbecue grill.
class IPutOnGrill : public virtual IGameObject {
public:
    virtual engine::Relay<>& PickedEvent() = 0;
    virtual void PutIn(engine::SceneObject* grill) = 0;
    virtual void TakeOut() = 0;
};
