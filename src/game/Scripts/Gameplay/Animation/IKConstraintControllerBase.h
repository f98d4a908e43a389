#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A carry rig: switched fully on or off, and its weight written to its constraints every frame.
class IKConstraintControllerBase : public QLMonoBehaviour {
public:
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    // 1 while on, 0 while off.
    virtual float Weight() const = 0;

    static void Describe(engine::Fields<IKConstraintControllerBase>& f);

protected:
    IKConstraintControllerBase() = default;
};
