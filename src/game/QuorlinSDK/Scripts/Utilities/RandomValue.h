#pragma once
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
template <class T>
class Fields;
}

// A float range set in content that draws a value in it, both ends included.
struct RandomValue {
    float min = 0;
    float max = 0;

    float GetValue() const;
    static void Describe(engine::Fields<RandomValue>& f);
};

// Small list and random helpers on the game's shared random source.
class Tyv {
public:
    // A float range; draws include both ends.
    struct ValueObject {
        float min = 0;
        float max = 0;
        ValueObject() = default;
        ValueObject(float newMin, float newMax) : min(newMin), max(newMax) {}
        float GetValue() const;
    };
    // A whole-number range; draws exclude the upper end.
    struct ValueIntObject {
        int min = 0;
        int max = 0;
        ValueIntObject() = default;
        ValueIntObject(int newMin, int newMax) : min(newMin), max(newMax) {}
        int GetValue() const;
    };
    struct MakeTeamData {
        int playerID = 0;
        int trophieValue = 0;
    };

    // The shared generator every helper here draws from.
    static engine::Random& Rng() { return engine::Random::Global(); }

    // Shuffles in place: from the end, swap each place with a random one at or before it. Fewer
    // than two elements draw nothing.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Rng().Range(0, n);
            --n;
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }
};
