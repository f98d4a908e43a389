#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(engine_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Draw on a 2^24 grid of [0, 1] so both ends can come out.
    constexpr uint32_t kSteps = 1u << 24;
    std::uniform_int_distribution<uint32_t> dist(0, kSteps);
    const float t = static_cast<float>(dist(engine_)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

float Random::Value() { return Range(0.0f, 1.0f); }

Random& Random::Global() {
    static Random instance(1);
    return instance;
}

}  // namespace engine
