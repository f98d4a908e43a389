/*
 * Lets a quest step be finished at a spot in the scene. IsWanted is the gate for everything else:
 * CanInteract adds the check of the carried item, Interact raises the wired event and may then
 * take that item, and TryDone raises the same event without looking at the hands. OnUpdate copies
 * the wanted state to the indicator, and OnDisable switches it off.
 */
#include "Scripts/Gameplay/Interact/QuestItem.h"

#include <algorithm>

#include "Scripts/Config/PickableItemConfig.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "engine/content/Fields.h"
#include "engine/render/Outline.h"

bool QuestItem::IsWanted() const {
    QuestManager* quests = QuestManager::Instance();
    if (!step || step->IsDone() || !quests) return false;
    // A quest waits on this step only if the step is its current one, not merely somewhere in its
    // list. With three steps the indexes 0 to 2 are looked up, while -1 or 3 counts as not
    // waiting.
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
    // Items are matched by id, so any item with the asked id will do; empty hands fail.
    return carried && carried->ItemId() == requiredItem->itemId;
}

void QuestItem::Interact(InteractData* interactData) {
    if (!CanInteract(interactData)) return;
    // The event comes before the release, so its handlers run while the item is still in her
    // hands.
    onInteract.Invoke();
    Player* player = interactData->GetPlayer();
    if (takeCarriedItem && player && player->Interact) player->Interact->ForceReleaseOnHandItem(true);
}

void QuestItem::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    highlightEffect = highlight.Get();
}

void QuestItem::OnUpdate() {
    if (indicator) ShowIndicator(IsWanted());
}

// The marker would otherwise keep its last state while the spot is disabled.
void QuestItem::OnDisable() { ShowIndicator(false); }

void QuestItem::ShowIndicator(bool on) {
    IndicatorTarget* target = indicator.Get();
    // OnUpdate calls this repeatedly, so only a change goes through to the target.
    if (!target || on == _indicatorOn) return;
    _indicatorOn = on;
    if (on) {
        // The step is bound before the marker goes on, and below it is cleared only after the
        // marker goes off, so a lit marker has its step.
        target->SetStepConfig(step);
        target->SetIndicator(true);
    } else {
        target->SetIndicator(false);
        target->ClearStepConfig();
    }
}

void QuestItem::Describe(engine::Fields<QuestItem>& f) {
    f("step", &QuestItem::step)("requiredItem", &QuestItem::requiredItem);
    f("takeCarriedItem", &QuestItem::takeCarriedItem)("highlight", &QuestItem::highlight);
    f("onInteract", &QuestItem::onInteract)("indicator", &QuestItem::indicator);
    f.Method("TryDone", &QuestItem::TryDone, {"onInteract"});
}

ENGINE_REGISTER(QuestItem);
