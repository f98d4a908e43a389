#pragma once
#include "services/ingame_ads/InGameAdNetwork.h"

namespace services {

// No in-game ads.
class NullInGameAdNetwork : public InGameAdNetwork {
public:
    void SetCamera(const engine::Object*) override {}
    void Start() override {}
};

}  // namespace services
