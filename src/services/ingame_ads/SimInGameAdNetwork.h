#pragma once
#include <vector>

#include "services/ingame_ads/InGameAdNetwork.h"

namespace services {

// The in-game-ad network simulated: it draws nothing and remembers the cameras it was handed and
// whether it was started.
class SimInGameAdNetwork : public InGameAdNetwork {
public:
    const std::vector<const engine::Object*>& Cameras() const { return cameras_; }
    const engine::Object* Camera() const { return cameras_.empty() ? nullptr : cameras_.back(); }
    int StartCount() const { return starts_; }
    void Reset() {
        cameras_.clear();
        starts_ = 0;
    }

    void SetCamera(const engine::Object* camera) override { cameras_.push_back(camera); }
    void Start() override { ++starts_; }

private:
    std::vector<const engine::Object*> cameras_;
    int starts_ = 0;
};

}  // namespace services
