#pragma once
#include "Scripts/UI/Indicators/Indicator.h"
#include "engine/render/Outline.h"
#include "engine/render/OutlineProfile.h"
#include "engine/scene/Component.h"

class QuestConfig;
class QuestStepConfig;

// A world object the HUD can point at. Its owner switches the indicator on and off; a quest
// target under the focus-quest rule shows its widget only while its step's quest is the focus.
class IndicatorTarget : public engine::Component {
public:
    // The widget made for this target.
    engine::Ref<Indicator> indicatorTemplate;
    // Keep an edge arrow while off screen, inside the manager's paddings.
    bool NeedOffscreenIndicator = true;
    bool isQuestTarget = false;
    QuestStepConfig* stepConfig = nullptr;
    // Outline the object while its widget is active.
    bool hasHighlightObject = false;
    engine::Ref<engine::Outline> highlight;
    engine::OutlineProfile* highlightProfile = nullptr;

    Indicator* CurrentIndicator() const { return _indicator.Get(); }
    // The icon of the step's quest category (a content sprite name), empty without one.
    std::string IconName() const;

    virtual void SetIndicator(bool isEnable);
    void SetStepConfig(QuestStepConfig* step) { stepConfig = step; }
    void ClearStepConfig() { stepConfig = nullptr; }
    // The widget is active exactly while `quest` is the step's quest; no quest hides it. A target
    // without a step keeps its state.
    void SetActiveIndicator(QuestConfig* quest);
    void TryHighlight(bool isHighlighted);

    void OnEnable() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<IndicatorTarget>& f);

private:
    bool UnderFocusRule() const;

    engine::Ref<Indicator> _indicator;
};
