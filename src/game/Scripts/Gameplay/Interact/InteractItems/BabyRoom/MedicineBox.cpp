/*
 * Registers the box with just the fields of the basic pickable item.
 */
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/MedicineBox.h"

#include "engine/content/Fields.h"

void MedicineBox::Describe(engine::Fields<MedicineBox>& f) { f.Inherit<BasicPickableItem>(); }

ENGINE_REGISTER(MedicineBox);
