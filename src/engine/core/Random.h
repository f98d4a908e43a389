#pragma once
#include <cstdint>
#include <random>

namespace engine {

// A seedable random source. Integer ranges exclude the upper bound, float ranges include both ends.
class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}

    void Seed(uint64_t seed) { engine_.seed(seed); }
    // A whole number in [min, max); min when the range is empty.
    int Range(int min, int max);
    // A number in [min, max].
    float Range(float min, float max);
    // A number in [0, 1].
    float Value();
    std::mt19937_64& Engine() { return engine_; }

    // The game's shared source, seeded by the runtime (--seed).
    static Random& Global();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
