/*
 * Keeps one shared list of enabled quest items and lets a press of an action use the first one
 * that an active quest is waiting on. OnEnable and OnDisable maintain the list, and UseFirstWanted
 * walks it on each press.
 */
#include "Scripts/Quests/QuestItem.h"

#include <algorithm>
#include <vector>

#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"

namespace {
// The enabled items in the order they were enabled, and the action each listens to.
std::vector<engine::Ref<QuestItem>>& Items() {
    static std::vector<engine::Ref<QuestItem>> items;
    return items;
}

void UseFirstWanted(const std::string& actionName) {
    // Interact runs scene calls that may enable or disable items, so the walk uses a copy that
    // those changes cannot disturb.
    const auto items = Items();
    for (const auto& item : items) {
        if (item && item->actionName == actionName && item->IsWanted()) {
            item->Interact();
            // Stopping here keeps it to one item per press, even when the first use makes another
            // item wanted.
            return;
        }
    }
}
}  // namespace

bool QuestItem::IsWanted() const {
    QuestManager* quests = QuestManager::Instance();
    if (!step || step->IsDone() || !quests) return false;
    return std::any_of(quests->ActiveQuests().begin(), quests->ActiveQuests().end(), [this](QuestConfig* q) {
        // A null quest counts as index -1, and the range check also rejects an index past the last
        // step.
        const int i = q ? q->CurrentStepIndex() : -1;
        return i >= 0 && i < static_cast<int>(q->steps.size()) && q->steps[static_cast<size_t>(i)].stepConfig == step;
    });
}

void QuestItem::OnEnable() {
    auto& items = Items();
    // Items destroyed without leaving the list are dropped here and in OnDisable.
    std::erase_if(items, [](const engine::Ref<QuestItem>& r) { return !r; });
    items.push_back(this);
    if (engine::InputAction* action = engine::InputSystem::Get().FindAction(actionName)) {
        // One listener per action name: the first item enabled holds it for all.
        action->performed.Add(action, [name = actionName] { UseFirstWanted(name); });
    }
}

void QuestItem::OnDisable() {
    auto& items = Items();
    std::erase_if(items, [this](const engine::Ref<QuestItem>& r) { return !r || r.Get() == this; });
}

void QuestItem::Describe(engine::Fields<QuestItem>& f) {
    f("step", &QuestItem::step)("actionName", &QuestItem::actionName)("onInteract", &QuestItem::onInteract);
    f.Method("Interact", &QuestItem::Interact);
}

ENGINE_REGISTER(QuestItem);
