/*
 * Calls the stored callback on disable, emptying the member first so that the callback can set a
 * new one through Init.
 */
#include "Scripts/Utils/Helper/BasicParticle.h"

#include "engine/content/Fields.h"

void BasicParticle::OnDisable() {
    auto onStop = std::move(_onStop);
    _onStop = nullptr;
    if (onStop) onStop(this);
}

void BasicParticle::Describe(engine::Fields<BasicParticle>&) {}

ENGINE_REGISTER(BasicParticle);
