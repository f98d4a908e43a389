#pragma once
#include "Scripts/Gameplay/Interact/InteractEnums.h"

// Chooses its own marking when focused.
class IHighlightOverrider {
public:
    virtual ~IHighlightOverrider() = default;
    virtual HighlightInteract GetHighlightType() = 0;
};
