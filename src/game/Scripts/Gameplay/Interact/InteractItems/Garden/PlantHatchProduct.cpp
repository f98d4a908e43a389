/*
 * Registers the carried plant and describes its kind on top of BasicPickableItem's description.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantHatchProduct.h"

#include "engine/content/Fields.h"

void PlantHatchProduct::Describe(engine::Fields<PlantHatchProduct>& f) {
    f.Inherit<BasicPickableItem>();
    f("plantType", &PlantHatchProduct::plantType);
}

ENGINE_REGISTER(PlantHatchProduct);
