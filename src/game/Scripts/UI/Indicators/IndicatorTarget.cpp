/*
 * Ties a world object to its pooled widget and to the quest focus. SetIndicator(true) gets a
 * widget from TargetIndicatorManager, and SetActiveIndicator then shows or hides it by comparing
 * the step's quest with the focus quest. The widget's SetActive calls back into TryHighlight, so
 * the outline changes together with the widget.
 */
#include "Scripts/UI/Indicators/IndicatorTarget.h"

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/GameplayConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Quests/QuestCategoryConfig.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"
#include "engine/content/Fields.h"

std::string IndicatorTarget::IconName() const {
    const QuestConfig* quest = stepConfig ? stepConfig->MainQuest() : nullptr;
    return quest && quest->Category ? quest->Category->Icon : std::string();
}

bool IndicatorTarget::UnderFocusRule() const {
    if (!isQuestTarget) return false;
    const ConfigManager* cfg = ConfigManager::Instance();
    // Without a config the focus rule applies to quest targets.
    if (!cfg || !cfg->gameCfg || !cfg->gameCfg->gameplayConfig) return true;
    return cfg->gameCfg->gameplayConfig->onlyShowIndicatorFocusQuest;
}

void IndicatorTarget::SetIndicator(bool isEnable) {
    if (!TargetIndicatorManager::HasInstance()) return;
    TargetIndicatorManager* manager = TargetIndicatorManager::Instance();
    if (!isEnable) {
        // Only this side's reference is cleared; RemoveTarget finds the widget through its own
        // list and switches the outline off through it.
        _indicator = nullptr;
        manager->RemoveTarget(this);
        return;
    }
    _indicator = manager->AddTarget(this);
    // The focus event reports changes only, so a target switched on later has to apply the current
    // focus itself.
    if (UnderFocusRule()) {
        QuestManager* quests = QuestManager::Instance();
        SetActiveIndicator(quests ? quests->FocusQuest() : nullptr);
    }
}

void IndicatorTarget::SetActiveIndicator(QuestConfig* quest) {
    if (!_indicator) return;
    if (quest) {
        if (!stepConfig) return;
        _indicator->SetActive(stepConfig->MainQuest() == quest);
    } else {
        _indicator->SetActive(false);
    }
}

void IndicatorTarget::TryHighlight(bool isHighlighted) {
    if (!hasHighlightObject) return;
    if (isHighlighted) {
        // The profile is set before the outline is enabled below, so it never shows with an
        // earlier one.
        if (highlight) highlight->profile = highlightProfile;
        if (EventGlobalManager::HasInstance()) EventGlobalManager::Instance()->onIndicatorTargetHighlightingObject();
    }
    if (highlight) highlight->SetEnabled(isHighlighted);
}

void IndicatorTarget::OnEnable() {
    // The rule is checked at enable time, so isQuestTarget must be set by then for later focus
    // changes to reach this target.
    if (!UnderFocusRule()) return;
    if (QuestManager* quests = QuestManager::Instance()) {
        ListenWhileEnabled(quests->onUpdateFocusQuest, &IndicatorTarget::SetActiveIndicator);
    }
}

// Gives the widget back to its pool, so that none is left pointing at a destroyed target.
void IndicatorTarget::OnDestroy() { SetIndicator(false); }

void IndicatorTarget::Describe(engine::Fields<IndicatorTarget>& f) {
    f("indicatorTemplate", &IndicatorTarget::indicatorTemplate)(
        "NeedOffscreenIndicator", &IndicatorTarget::NeedOffscreenIndicator)("isQuestTarget",
                                                                            &IndicatorTarget::isQuestTarget);
    f("stepConfig", &IndicatorTarget::stepConfig)("hasHighlightObject", &IndicatorTarget::hasHighlightObject)(
        "highlight", &IndicatorTarget::highlight)("highlightProfile", &IndicatorTarget::highlightProfile);
    f.Method("SetIndicator", &IndicatorTarget::SetIndicator);
}

ENGINE_REGISTER(IndicatorTarget);
