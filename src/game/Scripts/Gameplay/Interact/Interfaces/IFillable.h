#pragma once
#include <functional>

#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

class IContainable;

// A bowl that shows what was poured in.
class IFillable : public virtual IInteractable {
public:
    virtual void GetFilled(IContainable* containable, std::function<void()> onComplete) = 0;
    virtual void GetCleared(std::function<void()> onComplete) = 0;
};
