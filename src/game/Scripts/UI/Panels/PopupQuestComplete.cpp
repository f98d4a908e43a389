/*
 * Fills the banner from the quest and schedules its close in unscaled time, so it also leaves
 * while game time is stopped.
 */
#include "Scripts/UI/Panels/PopupQuestComplete.h"

#include "Scripts/Quests/QuestConfig.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void PopupQuestComplete::OnAppear(QuestConfig* quest) {
    UIPanel::OnAppear();
    Init(quest);
}

void PopupQuestComplete::Init(QuestConfig* quest) {
    // A null quest leaves the last icon and name in place, but the countdown still starts.
    if (quest) {
        if (questIcon) questIcon->sprite = quest->questIcon;
        if (questName) questName->SetText(quest->QuestNameLs.Get());
    }
    // Drops the earlier banner's pending close; a second quest shown at 1.5 s would otherwise stay
    // 0.5 s, not 2 s.
    engine::Tweens::KillById(kTweenId);
    engine::Ref<PopupQuestComplete> self = this;
    engine::Tweens::DelayedCall(kShowSeconds,
                                [self] {
                                    if (self) self->Close();
                                })
        .SetUpdate(engine::TweenUpdate::UnscaledTime)
        .SetId(kTweenId);
}

void PopupQuestComplete::Describe(engine::Fields<PopupQuestComplete>& f) {
    f.Inherit<UIPanel>();
    f("questIcon", &PopupQuestComplete::questIcon)("questName", &PopupQuestComplete::questName);
}

ENGINE_REGISTER(PopupQuestComplete);
