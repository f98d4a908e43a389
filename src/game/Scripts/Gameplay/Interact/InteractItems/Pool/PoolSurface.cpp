/*
 * Spawns splashes from the object pool and toggles the bound over the water. OnStart hides the
 * bound; after that the ride event, listened to while the component is enabled, sets it to match
 * the riding flag.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Pool/PoolSurface.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Utils/SimplePool.h"
#include "engine/content/Fields.h"
#include "engine/physics/FluidVolume.h"
#include "engine/scene/SceneObject.h"

void PoolSurface::SpawnEffect(const engine::Vec3& position) {
    if (waterSplashEffect) SimplePool::Spawn(waterSplashEffect, position, engine::IdentityQuat(), true);
}

void PoolSurface::OnStart() {
    // Hidden whatever state the content gave it, until a ride event says otherwise.
    if (engine::SceneObject* bound = poolUpperBound.Get()) bound->SetActive(false);
}

void PoolSurface::OnEnable() {
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnRideOn, &PoolSurface::HearRideOn);
}

void PoolSurface::HearRideOn(bool isRiding) {
    if (engine::SceneObject* bound = poolUpperBound.Get()) bound->SetActive(isRiding);
}

void PoolSurface::Describe(engine::Fields<PoolSurface>& f) {
    f("Fluid", &PoolSurface::Fluid)("waterSplashEffect", &PoolSurface::waterSplashEffect)(
        "poolUpperBound", &PoolSurface::poolUpperBound);
    // Registered by name with its signature spelled out, one position argument and no result.
    f.Method<PoolSurface, void, const engine::Vec3&>("SpawnEffect", &PoolSurface::SpawnEffect);
}

ENGINE_REGISTER(PoolSurface);
