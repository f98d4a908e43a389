#pragma once
#include <functional>
#include <map>
#include <vector>

#include "Scripts/UI/Quest/QuestStepItemUI.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

class QuestConfig;
class QuestStepConfig;

// One card of the quest list: category, name, money reward and a row per shown step. Focused it
// is expanded to show its rows; otherwise only its title bar shows.
class QuestItemUI : public engine::Component {
public:
    static constexpr float kWidth = 260;
    static constexpr float kFocusDuration = 0.15f;
    static constexpr float kScrollDuration = 0.2f;
    static constexpr float kScrollDelay = 0.7f;

    engine::Ref<engine::UiText> questNameText;
    engine::Ref<engine::UiImage> questCategoryIcon;
    engine::Ref<engine::UiText> questCategoryName;
    engine::Ref<engine::SceneObject> moneyContainer;
    engine::Ref<engine::UiText> moneyRewardText;
    // The row copied for each shown step.
    engine::Ref<QuestStepItemUI> stepTemplate;
    engine::Ref<engine::UiRect> stepsContainer;
    // The card's tap target; its button focuses the card.
    engine::Ref<engine::SceneObject> questButton;
    engine::Ref<engine::UiGroup> questDescriptionCanvasGroup;
    engine::Ref<engine::UiRect> rectTrans;
    engine::Ref<engine::UiRect> arrowTrans;
    float defaultHeight = 192;
    float smallHeight = 135;
    float disableHeight = 50;
    // Geometry of the step list, for scrolling to the current row.
    float stepHeight = 28;
    float paddingTop = 8;
    float spacing = 5;
    float viewPortHeight = 116;

    QuestConfig* Quest() const { return _questConfig; }
    const std::vector<QuestStepItemUI*>& AllSteps() const { return _allSteps; }
    // The row of a shown step, or null.
    QuestStepItemUI* RowOf(const QuestStepConfig* step) const;

    void Init(QuestConfig* questConfig, std::function<void(QuestItemUI*)> onFocusQuest);
    void UpdateQuestName();
    // Redecides every row from the steps, last to first, so a done step shows its prerequisites done.
    void QuestStepUpdate(bool needScrollToCurrentStep);
    void FocusCurrentStep();
    void SetFocus(bool isFocus, std::function<void()> onComplete, bool isInstant);
    void SetStepItemResultRecursive(QuestStepConfig* step, bool forceDone);
    void FocusQuest();
    // Every row stops listening to its step.
    void GetRemoved();
    void Remove();

    static void Describe(engine::Fields<QuestItemUI>& f);

private:
    void SetHeight(float height);

    QuestConfig* _questConfig = nullptr;
    std::map<const QuestStepConfig*, QuestStepItemUI*> _stepsItemMap;
    std::vector<QuestStepItemUI*> _allSteps;
    std::vector<QuestStepItemUI*> _updatedStepItems;
    std::function<void(QuestItemUI*)> _onFocusQuest;
};
