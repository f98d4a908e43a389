/*
 * Maps UI elements to quest steps and drives one shared pointer. Registering an element or
 * changing the focus quest compares the step's main quest with the focus and then moves or hides
 * the pointer. Listening starts in OnStart.
 */
#include "Scripts/UI/Indicators/UIIndicatorManager.h"

#include <algorithm>

#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

bool UIIndicatorManager::IsFocusQuest(const QuestStepConfig* step) {
    QuestManager* quests = QuestManager::Instance();
    // With no focus quest, a step of a quest not started yet is not taken for it.
    return quests && step && step->MainQuest() && step->MainQuest() == quests->FocusQuest();
}

void UIIndicatorManager::ShowIndicator(engine::UiRect* rect, QuestStepConfig* step) {
    if (!rect || !step) return;
    // An element is listed once, so a second step is not recorded, though it can still bring the
    // pointer up below.
    const bool known = std::any_of(_indicatorMap.begin(), _indicatorMap.end(),
                                   [rect](const auto& entry) { return entry.first.Get() == rect; });
    if (!known) _indicatorMap.emplace_back(rect, step);
    if (IsFocusQuest(step)) ShowIndicator(rect);
}

void UIIndicatorManager::HideIndicator(engine::UiRect* rect, QuestStepConfig* step) {
    if (!rect || !step) return;
    std::erase_if(_indicatorMap, [rect](const auto& entry) { return entry.first.Get() == rect; });
    // Removing an element of another quest leaves the pointer alone, as it may be showing the
    // focus quest's element.
    if (IsFocusQuest(step)) HideIndicator();
}

void UIIndicatorManager::ShowIndicator(engine::UiRect* rect) {
    if (pointerController && rect) {
        pointerController->ShowPointer(&rect->GetTransform(), {0, 0}, true, PointerPositionMode::Auto);
    }
}

void UIIndicatorManager::HideIndicator() {
    if (pointerController) pointerController->HidePointer();
}

void UIIndicatorManager::HandleUpdateFocusQuest(QuestConfig* quest) {
    // Drops entries whose element is gone, so the search cannot stop at one of them.
    std::erase_if(_indicatorMap, [](const auto& entry) { return !entry.first; });
    for (const auto& [rect, step] : _indicatorMap) {
        if (quest && step && step->MainQuest() == quest) {
            ShowIndicator(rect.Get());
            // There is one pointer, so the earliest matching entry wins.
            return;
        }
    }
    // Reached with no focus quest or no matching element.
    HideIndicator();
}

void UIIndicatorManager::OnStart() {
    if (QuestManager* quests = QuestManager::Instance()) {
        _focusListener = quests->onUpdateFocusQuest.Connect(this, &UIIndicatorManager::HandleUpdateFocusQuest);
    }
}

void UIIndicatorManager::Describe(engine::Fields<UIIndicatorManager>& f) {
    f("pointerController", &UIIndicatorManager::pointerController);
}

ENGINE_REGISTER(UIIndicatorManager);
