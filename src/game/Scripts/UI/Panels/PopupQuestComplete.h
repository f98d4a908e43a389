#pragma once
#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

class QuestConfig;

// The banner of a finished quest: its icon and name for 2 s of unscaled time, counted from the
// last show (a second quest finished meanwhile replaces the first). Shown by the HUD with
// Show(quest).
class PopupQuestComplete : public UIPanelOf<PopupQuestComplete, UiPanelType::PopupQuestComplete> {
public:
    static constexpr const char* kTweenId = "PopupQuestComplete";
    static constexpr float kShowSeconds = 2;

    engine::Ref<engine::UiImage> questIcon;
    engine::Ref<engine::UiText> questName;

    void OnAppear(QuestConfig* quest);
    void Init(QuestConfig* quest);

    static void Describe(engine::Fields<PopupQuestComplete>& f);

private:
    using UIPanel::OnAppear;
};
