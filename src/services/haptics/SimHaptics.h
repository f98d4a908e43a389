#pragma once
#include <vector>

#include "services/haptics/Haptics.h"

namespace services {

// Haptics simulated: on by default; it records every switch and the presets played while on.
class SimHaptics : public Haptics {
public:
    const std::vector<bool>& Switches() const { return switches_; }
    const std::vector<HapticPreset>& Played() const { return played_; }
    void Reset() {
        enabled_ = true;
        switches_.clear();
        played_.clear();
    }

    void SetEnabled(bool enabled) override {
        enabled_ = enabled;
        switches_.push_back(enabled);
    }
    bool IsEnabled() const override { return enabled_; }
    void Play(HapticPreset preset) override {
        if (enabled_) played_.push_back(preset);
    }

private:
    bool enabled_ = true;
    std::vector<bool> switches_;
    std::vector<HapticPreset> played_;
};

}  // namespace services
