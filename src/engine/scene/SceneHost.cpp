/*
 * Finds the host bound through Bound<SceneHost>; Current asserts that there is one, while
 * TryCurrent leaves null to the caller.
 */
#include "engine/scene/SceneHost.h"

#include <cassert>

#include "engine/core/Bound.h"

namespace engine {

SceneHost& SceneHost::Current() {
    SceneHost* host = TryCurrent();
    assert(host && "no game loop is running scenes");
    return *host;
}

SceneHost* SceneHost::TryCurrent() { return Bound<SceneHost>::Get(); }

}  // namespace engine
