/*
 * Keeps one card per active quest and decides which of them is expanded. The manager's relays add
 * and remove cards; a tap on a card comes back through the callback given to Init and ends in
 * SetFocusQuest, which also reports the new focus to the manager. Height changes finish by calling
 * UpdateFlexalon, because the container has to be laid out again around the resized card. A
 * removed card leaves _activeQuests at once, but its object lives on for kRemoveDelay.
 */
#include "Scripts/UI/Quest/QuestPanel.h"

#include <algorithm>

#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiLayout.h"

void QuestPanel::OnCreate() {
    _isShowPanel = true;
    SetToggleIcon(true);
    // Kept so that TogglePanel can slide the panel sideways without changing its height on screen.
    if (panelRectTrans) _panelAnchorPosY = panelRectTrans->AnchoredPosition().y;
}

void QuestPanel::OnEnable() {
    // Without a manager at this moment nothing is subscribed until the panel is enabled again.
    if (QuestManager* manager = QuestManager::Instance()) {
        ListenWhileEnabled(manager->onAddNewQuest, &QuestPanel::HandleNewQuestAdded);
        ListenWhileEnabled(manager->onRemoveCompletedQuest, &QuestPanel::HandleRemoveCompletedQuest);
    }
}

void QuestPanel::HandleNewQuestAdded(QuestConfig* newQuest) {
    QuestManager* manager = QuestManager::Instance();
    // The quest may already be gone by the time the relay arrives, so the manager is asked before
    // a card is made.
    if (!newQuest || !itemTemplate || !manager || !manager->CheckQuestStillExist(newQuest)) return;
    engine::Transform* parent = questItemsContainer ? &questItemsContainer->GetTransform() : &GetTransform();
    QuestItemUI* item = engine::Instantiate(itemTemplate.Get(), parent);
    if (!item) return;
    item->Object().SetActive(true);
    item->Init(newQuest, [this](QuestItemUI* card) { OnFocusQuest(card); });
    _activeQuests.push_back(item);
    UpdateFlexalon();
    // The new card is already counted, so 1 means it is alone in the list and takes the focus.
    // Later cards start collapsed and leave the current focus as it is.
    if (_activeQuests.size() == 1) {
        SetFocusQuest(item, true);
    } else {
        engine::Ref<QuestPanel> self = this;
        item->SetFocus(
            false,
            [self] {
                if (self) self->UpdateFlexalon();
            },
            true);
    }
    if (canvasGroup) canvasGroup->alpha = 1;
}

void QuestPanel::HandleRemoveCompletedQuest(QuestConfig* completedQuest) {
    auto it = std::find_if(_activeQuests.begin(), _activeQuests.end(),
                           [completedQuest](QuestItemUI* card) { return card->Quest() == completedQuest; });
    if (it == _activeQuests.end()) return;
    QuestItemUI* card = *it;
    card->GetRemoved();
    // Leaving the list now means a quest added during the delay counts as the first card and gets
    // the focus.
    _activeQuests.erase(it);
    if (_currentFocusQuest.Get() == card) _currentFocusQuest = nullptr;
    engine::Ref<QuestPanel> self = this;
    engine::Ref<QuestItemUI> removed = card;
    engine::Tweens::DelayedCall(kRemoveDelay, [self, removed] {
        // Runs before the panel check so that the card is destroyed even when the panel no longer
        // exists.
        if (removed) removed->Remove();
        if (!self) return;
        QuestManager* manager = QuestManager::Instance();
        // Focus moves on only if the manager has none. Without that test, a front card focused
        // during the delay would be toggled off by SetFocusQuest.
        if (manager && !manager->FocusQuest() && !self->_activeQuests.empty()) {
            self->SetFocusQuest(self->_activeQuests.front(), false);
        }
        if (self->_activeQuests.empty() && self->canvasGroup) self->canvasGroup->alpha = 0;
        self->UpdateFlexalon();
    });
}

void QuestPanel::SetFocusQuest(QuestItemUI* newFocusQuest, bool isInstant) {
    if (!newFocusQuest) return;
    engine::Ref<QuestPanel> self = this;
    auto relayout = [self] {
        if (self) self->UpdateFlexalon();
    };
    QuestManager* manager = QuestManager::Instance();
    // With A focused, choosing B collapses A, expands B and reports B's quest; choosing B again
    // collapses it and reports null.
    if (_currentFocusQuest.Get() == newFocusQuest) {
        newFocusQuest->SetFocus(false, relayout, isInstant);
        _currentFocusQuest = nullptr;
        if (manager) manager->UpdateFocusQuest(nullptr);
        return;
    }
    if (_currentFocusQuest) _currentFocusQuest->SetFocus(false, relayout, isInstant);
    newFocusQuest->SetFocus(true, relayout, isInstant);
    _currentFocusQuest = newFocusQuest;
    if (manager) manager->UpdateFocusQuest(newFocusQuest->Quest());
}

void QuestPanel::UpdateFlexalon() {
    if (questItemsContainer) engine::UiLayout::ForceRebuildLayoutImmediate(*questItemsContainer);
}

void QuestPanel::TogglePanel() {
    _isShowPanel = !_isShowPanel;
    SetToggleIcon(_isShowPanel);
    if (panelRectTrans) {
        // Hidden means shifted left by the panel's own width: a panel 300 wide goes to x = -300,
        // and back to 0 when shown.
        const float x = _isShowPanel ? 0.0f : -panelRectTrans->Width();
        // Ends a slide still running from a quick second tap, which would pull towards the
        // opposite side.
        engine::Tweens::Kill(panelRectTrans.Get());
        engine::Tweens::To(
            panelRectTrans.Get(), [](engine::UiRect& r) { return r.AnchoredPosition(); },
            [](engine::UiRect& r, engine::Vec2 p) { r.SetAnchoredPosition(p); }, engine::Vec2(x, _panelAnchorPosY),
            kToggleDuration);
    }
    if (togglePanelButton) {
        engine::Tweens::Scale(togglePanelButton->GetTransform(), _isShowPanel ? 1.0f : 1.35f, kToggleDuration);
    }
}

void QuestPanel::SetToggleIcon(bool isShowing) {
    // A negative x scale mirrors the icon, so one image serves both directions.
    if (toggleIcon) engine::Tweens::ScaleX(toggleIcon->GetTransform(), isShowing ? -1.0f : 1.0f, kToggleDuration);
}

void QuestPanel::Describe(engine::Fields<QuestPanel>& f) {
    f("questItemsContainer", &QuestPanel::questItemsContainer)("itemTemplate", &QuestPanel::itemTemplate)(
        "panelRectTrans", &QuestPanel::panelRectTrans)("togglePanelButton", &QuestPanel::togglePanelButton)(
        "toggleIcon", &QuestPanel::toggleIcon)("canvasGroup", &QuestPanel::canvasGroup);
    f.Method("TogglePanel", &QuestPanel::TogglePanel);
}

ENGINE_REGISTER(QuestPanel);
