/*
 * Takes a copy of the template from the pool, sets its scale and stop callback, and only then
 * switches it on. The callback is what brings the copy back to the pool.
 */
#include "Scripts/Utils/Helper/PlayBasicParticleHelper.h"

#include "Scripts/Utils/SimplePool.h"
#include "engine/content/Fields.h"

void PlayBasicParticleHelper::Play(const engine::Vec3& position) {
    if (!particle) return;
    engine::SceneObject* copy = SimplePool::Spawn(&particle->Object(), position, engine::IdentityQuat(), false);
    if (!copy) return;
    // Gives the copy unit scale whatever it had before.
    copy->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* p = copy->GetComponent<BasicParticle>()) {
        // Parking deactivates the copy, which disables the component again: the callback is
        // already used up by then.
        p->Init([](BasicParticle* stopped) { SimplePool::Despawn(&stopped->Object()); });
    }
    // Comes last so that the scale and callback are in place once the copy is active.
    copy->SetActive(true);
}

void PlayBasicParticleHelper::Describe(engine::Fields<PlayBasicParticleHelper>& f) {
    f("particle", &PlayBasicParticleHelper::particle);
    f.Method<PlayBasicParticleHelper, void, const engine::Vec3&>("Play", &PlayBasicParticleHelper::Play);
}

ENGINE_REGISTER(PlayBasicParticleHelper);
