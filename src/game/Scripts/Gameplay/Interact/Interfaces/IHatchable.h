/*
 * Interface for a growing plant product: its size, its hatching flag and the callbacks for picking
 * and hatching.
 */
#pragma once
#include <functional>

#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

// A plant product that grows and hatches.
class IHatchable : public virtual IInteractable {
public:
    virtual float SizeModifier() = 0;
    virtual void SetSizeModifier(float value) = 0;
    virtual bool IsGettingHatched() = 0;
    virtual void SetIsGettingHatched(bool value) = 0;
    virtual void InitHatchable(std::function<void()> onPick, std::function<void()> onHatch) = 0;
    // Separate from SetSizeModifier, though both take a float; an implementer has to define the
    // two.
    virtual void SetSize(float sizeModifier) = 0;
    virtual void GetHatched() = 0;
};
