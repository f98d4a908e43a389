#include "Scripts/Gameplay/Interact/PickItemListener.h"

#include "engine/content/Fields.h"

void PickItemListener::OnEnable() {
    _listened = pickableItemConfig;
    if (!_listened) return;
    _listened->onItemPicked.Add(this, &PickItemListener::HandlePicked);
    _listened->onItemUnpicked.Add(this, &PickItemListener::HandleUnpicked);
}

void PickItemListener::OnDisable() {
    if (!_listened) return;
    _listened->onItemPicked.Remove(this, &PickItemListener::HandlePicked);
    _listened->onItemUnpicked.Remove(this, &PickItemListener::HandleUnpicked);
    _listened = nullptr;
}

void PickItemListener::Describe(engine::Fields<PickItemListener>& f) {
    f("pickableItemConfig", &PickItemListener::pickableItemConfig)("onPicked", &PickItemListener::onPicked);
    f("unUnpicked", &PickItemListener::unUnpicked);
}

ENGINE_REGISTER(PickItemListener);
