/*
 * Registers the melee weapon with the pickable item's fields and no others.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Toy/MeleeWeapon.h"

#include "engine/content/Fields.h"

void MeleeWeapon::Describe(engine::Fields<MeleeWeapon>& f) { f.Inherit<BasicPickableItem>(); }

ENGINE_REGISTER(MeleeWeapon);
