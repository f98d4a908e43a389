/*
 * Keeps a tally of ordered items and sends them out of the parcel one at a time. AddItems fills
 * the map and ClearItems empties it; Unload animates an item without lowering its count. Picking
 * up, putting down and delivery also drive the quest steps.
 */
#include "Scripts/Gameplay/Shop/InteractableItemPackage.h"

#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void InteractableItemPackage::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickupStep) pickupStep->Done();
}

void InteractableItemPackage::Unpick() {
    BasePickableItem::Unpick();
    // Putting the parcel down takes the pickup back, so the step must be earned again.
    if (pickupStep) pickupStep->ResetStep();
}

void InteractableItemPackage::AddItems(const std::vector<ShopCartInteractableItem>& cart) {
    for (const ShopCartInteractableItem& line : cart) {
        if (!line.itemConfig) continue;
        // The entry starts at 0 because the next line counts every cart line, the first included.
        // Two lines of one item at 30 and then 40 give a count of 2 and a price of 30.
        if (!_itemMap.ContainsKey(line.itemConfig)) _itemMap.TryAdd(line.itemConfig, ItemData{0, line.price});
        ++_itemMap[line.itemConfig].count;
    }
}

bool InteractableItemPackage::CheckContains(InteractableItemConfig* itemConfig) { return _itemMap.ContainsKey(itemConfig); }

void InteractableItemPackage::Unload(IInteractableLoadableItem* item) {
    if (!item || !item->Context()) return;
    item->HandleStartLoad();
    engine::Transform& t = item->Context()->GetTransform();
    // Placed at the parcel before it gets its new parent, so the jump starts here and its local
    // target of zero is the parent's origin.
    t.SetPositionAndRotation(GetTransform().Position(), engine::Quat(1, 0, 0, 0));
    if (engine::Transform* parent = item->GetLoadParent()) t.SetParent(parent, true);
    // The callback's item is a plain pointer; this reference tells it whether the object behind
    // the item still exists when the jump ends.
    engine::Ref<engine::Object> alive = item->Context();
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalJump(t, engine::Vec3(0), kUnloadJumpHeight, 1, kUnloadSeconds))
        .Join(engine::Tweens::LocalRotate(t, engine::Quat(1, 0, 0, 0), kUnloadSeconds))
        .OnComplete([item, alive] {
            if (alive) item->HandleEndLoad();
        })
        .SetLink(item->Context());
}

void InteractableItemPackage::GetDelivered() {
    if (deliveredStep) deliveredStep->Done();
}

std::vector<const QuestStepConfig*> InteractableItemPackage::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    for (const QuestStepConfig* step : {pickupStep, deliveredStep}) {
        if (step) steps.push_back(step);
    }
    return steps;
}

void InteractableItemPackage::Describe(engine::Fields<InteractableItemPackage>& f) {
    f.Inherit<BasePickableItem>();
    f("pickupStep", &InteractableItemPackage::pickupStep)("deliveredStep", &InteractableItemPackage::deliveredStep);
}

ENGINE_REGISTER(InteractableItemPackage);
