#pragma once

// Something the player can customise.
class ICustomizableItemContext {
public:
    virtual ~ICustomizableItemContext() = default;
    virtual bool CanCustomize() = 0;
    virtual void TriggerCustomize() = 0;
};
