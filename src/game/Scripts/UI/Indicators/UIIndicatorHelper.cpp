/*
 * Remembers the quest steps of one UI element and passes them to UIIndicatorManager. Enabling the
 * element registers all its steps again and disabling withdraws them, while the list itself is
 * kept.
 */
#include "Scripts/UI/Indicators/UIIndicatorHelper.h"

#include <algorithm>

#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Indicators/UIIndicatorManager.h"
#include "engine/content/Fields.h"

UIIndicatorManager* UIIndicatorHelper::Manager() {
    return GUIManager::HasInstance() ? GUIManager::Instance()->GetUIIndicatorManager() : nullptr;
}

void UIIndicatorHelper::OnCreate() { _rectTransform = GetComponent<engine::UiRect>(); }

void UIIndicatorHelper::ShowIndicator(QuestStepConfig* step) {
    UIIndicatorManager* manager = Manager();
    // The rect is taken in OnCreate; a call before that is ignored and the step is not remembered.
    if (!_rectTransform || !step) return;
    if (manager) manager->ShowIndicator(_rectTransform.Get(), step);
    // The step is stored even without a manager, so a later OnEnable can register it.
    if (std::find(_steps.begin(), _steps.end(), step) == _steps.end()) _steps.push_back(step);
}

void UIIndicatorHelper::HideIndicator(QuestStepConfig* step) {
    UIIndicatorManager* manager = Manager();
    if (!_rectTransform || !step) return;
    if (manager) manager->HideIndicator(_rectTransform.Get(), step);
    std::erase(_steps, step);
}

void UIIndicatorHelper::OnEnable() {
    UIIndicatorManager* manager = Manager();
    if (!_rectTransform || !manager) return;
    for (QuestStepConfig* step : _steps) manager->ShowIndicator(_rectTransform.Get(), step);
}

void UIIndicatorHelper::OnDisable() {
    UIIndicatorManager* manager = Manager();
    if (!_rectTransform || !manager) return;
    // _steps stays unchanged here, because the next OnEnable needs it.
    for (QuestStepConfig* step : _steps) manager->HideIndicator(_rectTransform.Get(), step);
}

void UIIndicatorHelper::Describe(engine::Fields<UIIndicatorHelper>& f) { f("_steps", &UIIndicatorHelper::_steps); }

ENGINE_REGISTER(UIIndicatorHelper);
