#pragma once
#include "engine/scene/SceneObject.h"

// Reacts to the mop touching it.
class IContactable {
public:
    virtual ~IContactable() = default;
    virtual void GetContact(engine::SceneObject* source) = 0;
};
