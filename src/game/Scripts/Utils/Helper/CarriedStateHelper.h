#pragma once
#include <optional>

#include "Scripts/Utils/Helper/ActionControlHelper.h"
#include "engine/content/SceneEvent.h"

// Drives a HUD hint from one yes-or-no state of the carried item (can it be eaten, is it on):
// after a control action it raises onStartActive or onEndActive when the state differs from the
// last one told, and always the first time. Items that do not have the state leave it alone.
class CarriedStateHelper : public ActionControlHelper {
public:
    engine::SceneEvent<> onStartActive;
    engine::SceneEvent<> onEndActive;

    void HandleActionControl() override;
    bool LastActive() const { return _lastActive; }

protected:
    // The carried item's state, or none when it does not have it.
    virtual std::optional<bool> ReadState(IPickable& carried) const = 0;

    template <class T>
    static void DescribeEvents(engine::Fields<T>& f) {
        f("onStartActive", &T::onStartActive)("onEndActive", &T::onEndActive);
    }

private:
    bool _lastActive = false;
    bool _firstCheck = false;
};
