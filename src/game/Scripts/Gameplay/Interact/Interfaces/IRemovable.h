#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

// An item the toilet or the trash bin can take away; it comes back home.
class IRemovable : public virtual IInteractable {
public:
    virtual bool CanRemove() = 0;
    // Leaves the hands; the collider stays off.
    virtual void OnStartRemoved() = 0;
    // At the end of the taker's animation: home, hidden for a while.
    virtual void GetRemoved() = 0;
};
