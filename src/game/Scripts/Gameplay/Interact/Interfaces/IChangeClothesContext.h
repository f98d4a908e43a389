#pragma once

// A character whose clothes the player can change.
class IChangeClothesContext {
public:
    virtual ~IChangeClothesContext() = default;
    virtual bool CanChangeClothes() = 0;
    virtual void TriggerChangeClothes() = 0;
};
