#pragma once

namespace services {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

// The device's vibration feedback, switched on or off by the player's setting.
class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    // Plays a preset; nothing while switched off.
    virtual void Play(HapticPreset preset) = 0;
};

}  // namespace services
