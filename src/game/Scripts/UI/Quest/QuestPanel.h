#pragma once
#include <vector>

#include "Scripts/UI/Quest/QuestItemUI.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

class QuestConfig;

// The HUD's list of active quest cards, driven only by the quest manager's relays. At most one
// card is focused, and its quest is the manager's focus quest; a widget the HUD hosts.
class QuestPanel : public engine::Component {
public:
    static constexpr float kRemoveDelay = 0.5f;
    static constexpr float kToggleDuration = 0.15f;

    engine::Ref<engine::UiRect> questItemsContainer;
    // The card copied for each quest.
    engine::Ref<QuestItemUI> itemTemplate;
    engine::Ref<engine::UiRect> panelRectTrans;
    engine::Ref<engine::UiRect> togglePanelButton;
    engine::Ref<engine::UiRect> toggleIcon;
    engine::Ref<engine::UiGroup> canvasGroup;

    // The cards, in the order their quests were added.
    const std::vector<QuestItemUI*>& ActiveQuests() const { return _activeQuests; }
    QuestItemUI* CurrentFocusQuest() const { return _currentFocusQuest.Get(); }
    bool IsShowPanel() const { return _isShowPanel; }

    void HandleNewQuestAdded(QuestConfig* newQuest);
    void HandleRemoveCompletedQuest(QuestConfig* completedQuest);
    // The focused card again clears the focus; another card takes it from the current one.
    void SetFocusQuest(QuestItemUI* newFocusQuest, bool isInstant);
    void OnFocusQuest(QuestItemUI* item) { SetFocusQuest(item, false); }
    void UpdateFlexalon();
    void TogglePanel();
    void SetToggleIcon(bool isShowing);

    void OnCreate() override;
    void OnEnable() override;
    static void Describe(engine::Fields<QuestPanel>& f);

private:
    std::vector<QuestItemUI*> _activeQuests;
    engine::Ref<QuestItemUI> _currentFocusQuest;
    bool _isShowPanel = true;
    float _panelAnchorPosY = 0;
};
