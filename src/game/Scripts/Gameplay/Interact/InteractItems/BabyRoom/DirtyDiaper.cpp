/*
 * Lets the basic item handle its removal first, then destroys the object, so this diaper cannot be
 * used again.
 */
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/DirtyDiaper.h"

#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

void DirtyDiaper::GetRemoved() {
    BasicPickableItem::GetRemoved();
    engine::Destroy(&Object());
}

void DirtyDiaper::Describe(engine::Fields<DirtyDiaper>& f) { f.Inherit<BasicPickableItem>(); }

ENGINE_REGISTER(DirtyDiaper);
