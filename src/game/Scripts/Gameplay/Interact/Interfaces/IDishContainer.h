#pragma once
#include "engine/scene/SceneObject.h"

class DishData;
class InteractData;

// Holds a dish that can be served.
class IDishContainer {
public:
    virtual ~IDishContainer() = default;
    virtual bool CanServe() = 0;
    virtual DishData* ServedDish() = 0;
    virtual void SetServedDish(DishData* value) = 0;
    virtual void OnServed(InteractData* interactData) = 0;
    virtual engine::SceneObject* Target() = 0;
};
