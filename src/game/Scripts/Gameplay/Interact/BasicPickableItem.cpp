/*
 * Makes the carry type settable from content and registers the component for use there.
 */
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"

#include "engine/content/Fields.h"

void BasicPickableItem::Describe(engine::Fields<BasicPickableItem>& f) {
    f.Inherit<BasePickableItem>();
    f("carryType", &BasicPickableItem::carryType);
}

ENGINE_REGISTER(BasicPickableItem);
