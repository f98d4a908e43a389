#pragma once
#include <cstdint>
#include <cstring>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

// The random source of an ambient animal or its tank: seeded from the object's name and place,
// so the animals draw the same every run and never take draws from the game's shared source,
// whose order the family's and the level's choices depend on.
inline void SeedAmbientRandom(engine::Random& random, const engine::SceneObject& object) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    };
    mix(object.name.data(), object.name.size());
    const engine::Vec3 at = object.GetTransform().Position();
    mix(&at, sizeof(at));
    random.Seed(h);
}
