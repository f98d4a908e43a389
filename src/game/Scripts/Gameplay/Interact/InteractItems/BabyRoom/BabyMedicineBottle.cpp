/*
 * Adds no fields or behaviour of its own to the basic pickable item.
 */
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyMedicineBottle.h"

#include "engine/content/Fields.h"

void BabyMedicineBottle::Describe(engine::Fields<BabyMedicineBottle>& f) { f.Inherit<BasicPickableItem>(); }

ENGINE_REGISTER(BabyMedicineBottle);
