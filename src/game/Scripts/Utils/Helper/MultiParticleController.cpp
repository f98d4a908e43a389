/*
 * Applies one count to a list of particle systems, as both their rate and their burst.
 */
#include "Scripts/Utils/Helper/MultiParticleController.h"

#include <algorithm>

#include "engine/content/Fields.h"

void MultiParticleController::UpdateEmission(int newRot) {
    // A negative count emits nothing.
    const int count = std::max(newRot, 0);
    // A newRot of 5 gives each system rate 5.0 and burst 5, while -3 gives 0 for both. Empty
    // references are skipped.
    for (const engine::Ref<engine::Particles>& ref : particles) {
        if (engine::Particles* p = ref.Get()) {
            p->emissionRate = static_cast<float>(count);
            p->burstCount = count;
        }
    }
}

void MultiParticleController::Describe(engine::Fields<MultiParticleController>& f) {
    f("particles", &MultiParticleController::particles);
    f.Method("UpdateEmission", &MultiParticleController::UpdateEmission);
}

ENGINE_REGISTER(MultiParticleController);
