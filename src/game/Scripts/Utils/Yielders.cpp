/*
 * Hands out shared wait objects from a lazily built cache, so durations that round alike reuse one
 * object.
 */
#include "Scripts/Utils/Yielders.h"

#include <cmath>

const engine::EndOfFrame Yielders::EndOffFrame{};

std::map<float, std::unique_ptr<engine::Wait>>& Yielders::TimeInterval() {
    static std::map<float, std::unique_ptr<engine::Wait>> cache;
    return cache;
}

const engine::Wait& Yielders::Get(float seconds) {
    // nearbyint rounds half to even in the default rounding mode.
    const float key = static_cast<float>(std::nearbyint(static_cast<double>(seconds) * 100.0) / 100.0);
    auto& cache = TimeInterval();
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, std::make_unique<engine::Wait>(key)).first;
    // The unique_ptr owns the wait, so the reference holds as long as its cache entry does.
    return *it->second;
}
