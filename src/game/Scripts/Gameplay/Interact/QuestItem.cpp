#include "Scripts/Gameplay/Interact/QuestItem.h"

#include <algorithm>
#include <vector>

#include "Scripts/Config/PickableItemConfig.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Outline.h"

namespace {
// The enabled spots in the order they were enabled.
std::vector<engine::Ref<QuestItem>>& Items() {
    static std::vector<engine::Ref<QuestItem>> items;
    return items;
}

// A scene without the mother (a bare level, a scripted run of the quests alone) has no hands: a
// press then uses the first wanted spot in scene order.
void UseFirstWanted(const std::string& actionName) {
    if (Player::HasInstance()) return;
    const auto items = Items();
    for (const auto& item : items) {
        if (item && item->actionName == actionName && item->IsWanted()) {
            item->onInteract.Invoke();
            return;
        }
    }
}
}  // namespace

bool QuestItem::IsWanted() const {
    QuestManager* quests = QuestManager::Instance();
    if (!step || step->IsDone() || !quests) return false;
    return std::any_of(quests->ActiveQuests().begin(), quests->ActiveQuests().end(), [this](QuestConfig* q) {
        const int i = q ? q->CurrentStepIndex() : -1;
        return i >= 0 && i < static_cast<int>(q->steps.size()) && q->steps[static_cast<size_t>(i)].stepConfig == step;
    });
}

void QuestItem::TryDone() {
    if (IsWanted()) onInteract.Invoke();
}

bool QuestItem::CanInteract(InteractData* interactData) {
    if (!interactData || !IsWanted()) return false;
    if (!requiredItem) return true;
    IPickable* carried = interactData->CarryingItem();
    return carried && carried->ItemId() == requiredItem->itemId;
}

void QuestItem::Interact(InteractData* interactData) {
    if (!CanInteract(interactData)) return;
    onInteract.Invoke();
    Player* player = interactData->GetPlayer();
    if (takeCarriedItem && player && player->Interact) player->Interact->ForceReleaseOnHandItem(true);
}

void QuestItem::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    highlightEffect = highlight.Get();
}

void QuestItem::OnEnable() {
    auto& items = Items();
    std::erase_if(items, [](const engine::Ref<QuestItem>& r) { return !r; });
    items.push_back(this);
    if (engine::InputAction* action = engine::InputSystem::Get().FindAction(actionName)) {
        // One listener per action name: the first spot enabled holds it for all.
        action->performed.Add(action, [name = actionName] { UseFirstWanted(name); });
    }
}

void QuestItem::OnDisable() {
    auto& items = Items();
    std::erase_if(items, [this](const engine::Ref<QuestItem>& r) { return !r || r.Get() == this; });
}

void QuestItem::Describe(engine::Fields<QuestItem>& f) {
    f("step", &QuestItem::step)("requiredItem", &QuestItem::requiredItem);
    f("takeCarriedItem", &QuestItem::takeCarriedItem)("highlight", &QuestItem::highlight);
    f("actionName", &QuestItem::actionName)("onInteract", &QuestItem::onInteract);
    f.Method("TryDone", &QuestItem::TryDone);
}

ENGINE_REGISTER(QuestItem);
