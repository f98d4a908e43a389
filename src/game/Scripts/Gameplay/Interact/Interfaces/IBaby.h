#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"

// Marks the baby among carried items.
class IBaby : public virtual IPickable {
public:
};
