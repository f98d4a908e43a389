#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"

namespace {
// Reads the cache; refills it only from a manager that already exists, so a getter never makes
// a manager (nor brings one back while the game quits).
template <class T>
T* Cached(engine::Ref<T>& cache) {
    if (!cache && T::HasInstance()) cache = T::Instance();
    return cache.Get();
}
}  // namespace

GameManager* QLMonoBehaviour::Gm() { return Cached(_gameManager); }
EventGlobalManager* QLMonoBehaviour::Evm() { return Cached(_eventGlobalManager); }
ConfigManager* QLMonoBehaviour::Cfg() { return Cached(_cfg); }
