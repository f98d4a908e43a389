#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/UiRect.h"

class QuestStepConfig;

// Puts its UI element forward for quest steps: while it is enabled the UI pointer may point at it
// when one of its steps belongs to the focus quest.
class UIIndicatorHelper : public QLMonoBehaviour {
public:
    // Registers the element for the step and remembers it (once).
    void ShowIndicator(QuestStepConfig* step);
    void HideIndicator(QuestStepConfig* step);
    const std::vector<QuestStepConfig*>& Steps() const { return _steps; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<UIIndicatorHelper>& f);

private:
    static class UIIndicatorManager* Manager();

    std::vector<QuestStepConfig*> _steps;
    engine::Ref<engine::UiRect> _rectTransform;
};
