#include "engine/nav/NavMesh.h"

namespace engine {

std::optional<Vec3> NavMesh::RandomPointAround(const Vec3& center, float radius, int tries, float sampleDistance,
                                               Random* random) {
    Random& rng = random ? *random : Random::Global();
    for (int i = 0; i < tries; ++i) {
        // A point inside the unit sphere, by rejection; only its x and z are used, so spots near
        // the centre are likelier than a uniform disc would make them.
        Vec3 p;
        do {
            p = {rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
        } while (glm::dot(p, p) > 1.0f);
        const Vec3 spot{center.x + p.x * radius, center.y, center.z + p.z * radius};
        if (auto hit = Sample(spot, sampleDistance)) return hit->position;
    }
    return std::nullopt;
}

}  // namespace engine
