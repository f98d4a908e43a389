/*
 * Registers both gun types; the Halloween gun inherits the plain gun's fields, its bullet event
 * among them, and adds none.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Toy/NerfGun.h"

#include "Scripts/Events/VoidEvent.h"
#include "engine/content/Fields.h"

void NerfGun::Describe(engine::Fields<NerfGun>& f) {
    f.Inherit<BasicPickableItem>();
    f("onNerfGunBulletUpdate", &NerfGun::onNerfGunBulletUpdate);
}

void HalloweenGun::Describe(engine::Fields<HalloweenGun>& f) { f.Inherit<NerfGun>(); }

ENGINE_REGISTER(NerfGun);
ENGINE_REGISTER(HalloweenGun);
