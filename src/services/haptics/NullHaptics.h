/*
 * Ignores switches and presets, and reports itself disabled even after SetEnabled is called with
 * true.
 */
#pragma once
#include "services/haptics/Haptics.h"

namespace services {

// No vibration motor.
class NullHaptics : public Haptics {
public:
    void SetEnabled(bool) override {}
    bool IsEnabled() const override { return false; }
    void Play(HapticPreset) override {}
};

}  // namespace services
