/*
 * Builds a quest card from a QuestConfig and keeps its step rows in line with the steps. Init
 * copies one row per shown step into _stepsItemMap, for lookup, and _allSteps, for order, so it
 * has to run before the other methods have anything to work on. A row's relay leads back to
 * QuestStepUpdate, which redecides the rows and moves the focus to the first open one. Expanding
 * is separate: a tap only calls the owner's callback, and the owner answers through SetFocus.
 */
#include "Scripts/UI/Quest/QuestItemUI.h"

#include <algorithm>
#include <string>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Quests/QuestCategoryConfig.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"

QuestStepItemUI* QuestItemUI::RowOf(const QuestStepConfig* step) const {
    auto it = _stepsItemMap.find(step);
    return it == _stepsItemMap.end() ? nullptr : it->second;
}

// Expects a non-null config and one call per card, since rows are appended and earlier ones are
// not cleared.
void QuestItemUI::Init(QuestConfig* questConfig, std::function<void(QuestItemUI*)> onFocusQuest) {
    _questConfig = questConfig;
    UpdateQuestName();
    for (const QuestStepData& data : questConfig->steps) {
        // Hidden steps get no row, so indices into _allSteps count shown rows only: with steps A,
        // B (hidden) and C, C has index 1.
        if (!data.isShowing || !data.stepConfig || !stepTemplate) continue;
        engine::Transform* parent = stepsContainer ? &stepsContainer->GetTransform() : &GetTransform();
        QuestStepItemUI* row = engine::Instantiate(stepTemplate.Get(), parent);
        if (!row) continue;
        row->Object().SetActive(true);
        row->Init(data.stepConfig, [this] { QuestStepUpdate(true); });
        _stepsItemMap[data.stepConfig] = row;
        _allSteps.push_back(row);
    }
    _onFocusQuest = std::move(onFocusQuest);
    // Statuses come before the focus because FocusCurrentStep picks its row by IsDone, which is
    // still false on a freshly initialised row.
    QuestStepUpdate(false);
    FocusCurrentStep();
    if (moneyContainer) moneyContainer->SetActive(questConfig->MoneyReward > 0);
    if (moneyRewardText) moneyRewardText->SetText(std::to_string(questConfig->MoneyReward));
    if (questCategoryIcon && questConfig->Category) questCategoryIcon->sprite = questConfig->Category->Icon;
    if (questButton) {
        if (auto* button = questButton->GetComponent<engine::UiButton>()) {
            button->onClick.AddListener(this, [this] { FocusQuest(); });
        }
    }
}

void QuestItemUI::UpdateQuestName() {
    if (!_questConfig) return;
    if (questNameText) questNameText->SetText(_questConfig->QuestNameLs.Get());
    if (questCategoryName && _questConfig->Category) questCategoryName->SetText(_questConfig->Category->NameLs.Get());
}

void QuestItemUI::QuestStepUpdate(bool needScrollToCurrentStep) {
    if (!_questConfig) return;
    _updatedStepItems.clear();
    // Going from the last step lets a later step force its prerequisites before they are judged on
    // their own. If C requires B and C is done, B is marked done through C, and the loop skips B
    // when it gets there.
    for (auto it = _questConfig->steps.rbegin(); it != _questConfig->steps.rend(); ++it) {
        SetStepItemResultRecursive(it->stepConfig, false);
    }
    if (!needScrollToCurrentStep) return;
    for (size_t i = 0; i < _allSteps.size(); ++i) {
        if (_allSteps[i]->IsDone()) continue;
        if (stepsContainer) {
            Utils::SnapToItemAtIndex(stepsContainer.Get(), static_cast<int>(i), stepHeight, paddingTop, spacing,
                                     viewPortHeight, kScrollDuration, kScrollDelay, false);
        }
        FocusCurrentStep();
        break;
    }
}

void QuestItemUI::FocusCurrentStep() {
    // Clearing every row first leaves at most one open row at full alpha; done rows keep full
    // alpha either way.
    for (QuestStepItemUI* row : _allSteps) row->SetFocus(false);
    auto it = std::find_if(_allSteps.begin(), _allSteps.end(), [](QuestStepItemUI* r) { return !r->IsDone(); });
    if (it != _allSteps.end()) (*it)->SetFocus(true);
}

void QuestItemUI::SetStepItemResultRecursive(QuestStepConfig* step, bool forceDone) {
    QuestStepItemUI* row = RowOf(step);
    // A step without a row ends the recursion, so a hidden step does not pass its state on to its
    // prerequisites.
    if (!row) return;
    // The first decision of a pass wins. This check also ends the recursion if steps require each
    // other in a circle.
    if (std::find(_updatedStepItems.begin(), _updatedStepItems.end(), row) != _updatedStepItems.end()) return;
    _updatedStepItems.push_back(row);
    const bool isDone = forceDone || step->IsDone();
    row->UpdateStatus(isDone);
    const QuestStepData* data = _questConfig->GetStepDataAtConfig(step);
    if (!data) return;
    // Passing isDone on carries a done state down the whole chain, while false leaves each
    // prerequisite to its own IsDone.
    for (QuestStepConfig* required : data->requiredSteps) SetStepItemResultRecursive(required, isDone);
}

void QuestItemUI::SetHeight(float height) {
    if (rectTrans) rectTrans->SetSizeDelta({kWidth, height});
}

// Collapsing hides the description at once, while expanding reveals it only in finish, when the
// card has its full height.
void QuestItemUI::SetFocus(bool isFocus, std::function<void()> onComplete, bool isInstant) {
    if (!isFocus && questDescriptionCanvasGroup) questDescriptionCanvasGroup->alpha = 0;
    const int shown = _questConfig ? _questConfig->NumberQuestsDisplay() : 0;
    // With the default heights a collapsed card is 50 high; a focused one is 135 for a count of 0
    // or 1 and 192 from 2 up.
    const float height = !isFocus ? disableHeight : (shown < 2 ? smallHeight : defaultHeight);
    // Held as a Ref because the height tween can complete after the card has been destroyed.
    engine::Ref<QuestItemUI> self = this;
    auto finish = [self, isFocus, onComplete] {
        if (self && isFocus && self->questDescriptionCanvasGroup) self->questDescriptionCanvasGroup->alpha = 1;
        if (onComplete) onComplete();
    };
    // A tween left over from an earlier focus change would keep writing its own height or angle
    // against the new one.
    if (rectTrans) engine::Tweens::Kill(rectTrans.Get());
    if (arrowTrans) engine::Tweens::Kill(&arrowTrans->GetTransform());
    const engine::Vec3 arrow(0, 0, isFocus ? 180.0f : 0.0f);
    if (isInstant) {
        SetHeight(height);
        if (arrowTrans) arrowTrans->GetTransform().SetLocalEulerAngles(arrow);
        finish();
        return;
    }
    if (rectTrans) {
        engine::Tweens::To(
            rectTrans.Get(), [](engine::UiRect& r) { return r.SizeDelta().y; },
            [](engine::UiRect& r, float h) {
                r.SetSizeDelta({kWidth, h});
            },
            height, kFocusDuration)
            .OnComplete(finish);
    } else {
        // With no rect there is no height tween to wait for, so completion is reported right away.
        finish();
    }
    if (arrowTrans) engine::Tweens::LocalRotate(arrowTrans->GetTransform(), arrow, kFocusDuration);
}

void QuestItemUI::FocusQuest() {
    if (_onFocusQuest) _onFocusQuest(this);
}

// Cuts the rows off from their steps while the card is still on screen, so a late relay cannot
// change it before Remove.
void QuestItemUI::GetRemoved() {
    for (QuestStepItemUI* row : _allSteps) row->UnregisterEvent();
}

void QuestItemUI::Remove() {
    if (questButton) engine::Destroy(questButton.Get());
    engine::Destroy(&Object());
}

void QuestItemUI::Describe(engine::Fields<QuestItemUI>& f) {
    f("questNameText", &QuestItemUI::questNameText)("questCategoryIcon", &QuestItemUI::questCategoryIcon)(
        "questCategoryName", &QuestItemUI::questCategoryName)("moneyContainer", &QuestItemUI::moneyContainer)(
        "moneyRewardText", &QuestItemUI::moneyRewardText)("stepTemplate", &QuestItemUI::stepTemplate)(
        "stepsContainer", &QuestItemUI::stepsContainer)("questButton", &QuestItemUI::questButton)(
        "questDescriptionCanvasGroup", &QuestItemUI::questDescriptionCanvasGroup)("rectTrans", &QuestItemUI::rectTrans)(
        "arrowTrans", &QuestItemUI::arrowTrans)("defaultHeight", &QuestItemUI::defaultHeight)(
        "smallHeight", &QuestItemUI::smallHeight)("disableHeight", &QuestItemUI::disableHeight);
    f("stepHeight", &QuestItemUI::stepHeight)("paddingTop", &QuestItemUI::paddingTop)("spacing", &QuestItemUI::spacing)(
        "viewPortHeight", &QuestItemUI::viewPortHeight);
    f.Method("FocusQuest", &QuestItemUI::FocusQuest);
}

ENGINE_REGISTER(QuestItemUI);
