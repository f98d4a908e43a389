/*
 * Registers MagicBean with the engine, describing no fields for it.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/MagicBean.h"

#include "engine/content/Fields.h"

void MagicBean::Describe(engine::Fields<MagicBean>&) {}

ENGINE_REGISTER(MagicBean);
