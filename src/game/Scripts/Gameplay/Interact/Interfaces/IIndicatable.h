#pragma once

// Shows a world indicator on demand.
class IIndicatable {
public:
    virtual ~IIndicatable() = default;
    virtual void ShowIndicator() = 0;
    virtual void HideIndicator() = 0;
};
