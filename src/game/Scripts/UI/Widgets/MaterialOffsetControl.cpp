/*
 * Registers the component and exposes its offset as a content field.
 */
#include "Scripts/UI/Widgets/MaterialOffsetControl.h"

#include "engine/content/Fields.h"

void MaterialOffsetControl::Describe(engine::Fields<MaterialOffsetControl>& f) {
    f("offset", &MaterialOffsetControl::offset);
}

ENGINE_REGISTER(MaterialOffsetControl);
