#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Relay.h"

// The capybara's pond, whose water fills and evaporates. For now it holds only whether it has run
// dry and tells when that changes; the water level that decides it comes with the watering.
class CapyPond : public QLMonoBehaviour {
public:
    // Whether it starts with no water.
    bool startEmpty = false;
    // Raised each time IsEmpty changes.
    engine::Relay<> onEmptyStatusChange;

    bool IsEmpty() const { return _isEmpty; }
    // Sets the empty state; raises onEmptyStatusChange only when it changes.
    void SetEmpty(bool empty);
    // The same for scene events.
    void RunDry() { SetEmpty(true); }
    void Refill() { SetEmpty(false); }

    void OnCreate() override;
    static void Describe(engine::Fields<CapyPond>& f);

private:
    bool _isEmpty = false;
};
