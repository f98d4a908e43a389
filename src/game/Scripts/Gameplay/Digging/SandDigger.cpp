/*
 * Adds no fields of its own to those of the pickable item.
 */
#include "Scripts/Gameplay/Digging/SandDigger.h"

#include "engine/content/Fields.h"

void SandDigger::Describe(engine::Fields<SandDigger>& f) { f.Inherit<BasicPickableItem>(); }

ENGINE_REGISTER(SandDigger);
