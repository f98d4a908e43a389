/*
 * Passes the pick and unpick events of one item kind on to events wired in the scene. OnEnable
 * connects both handlers.
 */
#include "Scripts/Gameplay/Interact/PickItemListener.h"

#include "engine/content/Fields.h"

void PickItemListener::OnEnable() {
    // A config assigned later is not heard until the component is enabled again.
    if (!pickableItemConfig) return;
    ListenWhileEnabled(pickableItemConfig->onItemPicked, &PickItemListener::HandlePicked);
    ListenWhileEnabled(pickableItemConfig->onItemUnpicked, &PickItemListener::HandleUnpicked);
}

void PickItemListener::Describe(engine::Fields<PickItemListener>& f) {
    f("pickableItemConfig", &PickItemListener::pickableItemConfig)("onPicked", &PickItemListener::onPicked);
    f("unUnpicked", &PickItemListener::unUnpicked);
}

ENGINE_REGISTER(PickItemListener);
