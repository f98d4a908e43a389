#pragma once

// Cooks in the microwave.
class ICookable {
public:
    virtual ~ICookable() = default;
    virtual void OnStartCook() = 0;
    virtual void OnCompleteCook() = 0;
};
