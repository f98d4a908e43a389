/*
 * Forwards the static navigation calls to NavSystem, which does the work, and measures finished
 * paths.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavSystem.h"

namespace engine {

// Adds up the straight pieces between corners: (0,0,0), (3,0,0), (3,0,4) gives 3 + 4 = 7. Fewer
// than two corners give 0, so a length of 0 does not tell whether the path is valid.
float NavPath::Length() const {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i) total += glm::length(corners[i] - corners[i - 1]);
    return total;
}

bool NavMesh::Build() { return NavSystem::Get().Build(); }
void NavMesh::Clear() { NavSystem::Get().Clear(); }
bool NavMesh::IsBuilt() { return NavSystem::Get().IsBuilt(); }

std::optional<NavHit> NavMesh::Sample(const Vec3& point, float maxDistance) {
    return NavSystem::Get().Sample(point, maxDistance);
}

NavPath NavMesh::CalculatePath(const Vec3& from, const Vec3& to) { return NavSystem::Get().CalculatePath(from, to); }

float NavMesh::Width(const Vec3& point) { return NavSystem::Get().Width(point); }

const NavSettings& NavMesh::Settings() { return NavSystem::Get().Settings(); }
void NavMesh::SetSettings(const NavSettings& settings) { NavSystem::Get().SetSettings(settings); }

}  // namespace engine
