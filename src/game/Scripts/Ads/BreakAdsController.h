#pragma once

// Whether the timed break ads may come now. For now it only keeps the switch that moments which
// must not be interrupted (a cut-scene) turn off and on; the pacing of the ads comes with them.
class BreakAdsController {
public:
    void SetBreakAdsAvailability(bool isAvailable) { _isAvailable = isAvailable; }
    bool IsBreakAdsAvailable() const { return _isAvailable; }

private:
    bool _isAvailable = true;
};
