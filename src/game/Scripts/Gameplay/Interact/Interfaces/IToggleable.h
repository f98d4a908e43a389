#pragma once

// A device switched on and off by the hands' secondary use.
class IToggleable {
public:
    virtual ~IToggleable() = default;
    virtual bool IsActive() = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void Toggle() = 0;
};
