#pragma once

// Told when the crosshair leaves it.
class IRaiseStopView {
public:
    virtual ~IRaiseStopView() = default;
    virtual void OnStopView() = 0;
};
