/*
 * Interface for contents that are put into a bowl and cleared from it, both taking a completion
 * callback.
 */
#pragma once
#include <functional>

#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

// Something poured into a bowl.
class IContainable : public virtual IInteractable {
public:
    virtual void GetPutIn(std::function<void()> onComplete) = 0;
    virtual void GetCleared(bool instant, std::function<void()> onComplete) = 0;
};
