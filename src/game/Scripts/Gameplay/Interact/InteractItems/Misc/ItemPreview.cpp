/*
 * Registers the preview marker, which has no fields to describe.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Misc/ItemPreview.h"

#include "engine/content/Fields.h"

void ItemPreview::Describe(engine::Fields<ItemPreview>&) {}

ENGINE_REGISTER(ItemPreview);
