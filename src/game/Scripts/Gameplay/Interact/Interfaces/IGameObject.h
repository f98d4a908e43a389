#pragma once
#include "engine/scene/SceneObject.h"

// Anything the player's hands can see: it names the scene object behind it.
class IGameObject {
public:
    virtual ~IGameObject() = default;
    // The scene object behind the item.
    virtual engine::SceneObject* Context() = 0;
};
