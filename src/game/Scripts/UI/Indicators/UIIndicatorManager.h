#pragma once
#include <utility>
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Indicators/UIPointerController.h"
#include "engine/ui/UiRect.h"

class QuestConfig;
class QuestStepConfig;

// Keeps which UI element stands for which quest step and shows the one UI pointer on the element
// whose step belongs to the focus quest; also points it on request (the tutorial target).
class UIIndicatorManager : public QLMonoBehaviour {
public:
    engine::Ref<UIPointerController> pointerController;

    // Registers the element for the step (an element keeps its first step) and, when the step's
    // quest is the focus quest, points at it.
    void ShowIndicator(engine::UiRect* rect, QuestStepConfig* step);
    // Forgets the element; when the step's quest is the focus quest, hides the pointer.
    void HideIndicator(engine::UiRect* rect, QuestStepConfig* step);
    // Points at the element, whatever the quests say, until the next request.
    void ShowIndicator(engine::UiRect* rect);
    void HideIndicator();
    // Points at the first live element registered for that quest, or hides the pointer.
    void HandleUpdateFocusQuest(QuestConfig* quest);

    int Registrations() const { return static_cast<int>(_indicatorMap.size()); }

    void OnStart() override;
    static void Describe(engine::Fields<UIIndicatorManager>& f);

private:
    static bool IsFocusQuest(const QuestStepConfig* step);

    // In registration order, so "the first" is the one registered first.
    std::vector<std::pair<engine::Ref<engine::UiRect>, QuestStepConfig*>> _indicatorMap;
    engine::Connection _focusListener;
};
