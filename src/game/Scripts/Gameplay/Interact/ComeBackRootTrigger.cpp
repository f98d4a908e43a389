/*
 * When a collider enters the zone, looks for an AutoComeBackRoot on its object or parents and arms
 * it; other colliders are ignored.
 */
#include "Scripts/Gameplay/Interact/ComeBackRootTrigger.h"

#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

void ComeBackRootTrigger::OnTriggerEnter(engine::Collider& other) {
    if (auto* comeBack = other.Object().GetComponentInParent<AutoComeBackRoot>()) comeBack->EnableComeBackFlag();
}

void ComeBackRootTrigger::Describe(engine::Fields<ComeBackRootTrigger>&) {}

ENGINE_REGISTER(ComeBackRootTrigger);
