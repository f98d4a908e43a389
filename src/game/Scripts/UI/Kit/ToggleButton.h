#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A switch shown by two objects: `on` while it is enabled, `off` while it is not.
class ToggleButton : public QLMonoBehaviour {
public:
    engine::Ref<engine::SceneObject> on;
    engine::Ref<engine::SceneObject> off;

    bool IsEnabled() const { return _isEnabled; }
    // Stores the state and shows it.
    void SetEnable(bool enabled);
    // Flips the state and shows it.
    void Toggle() { SetEnable(!_isEnabled); }

    static void Describe(engine::Fields<ToggleButton>& f);

private:
    bool _isEnabled = false;
};
