/*
 * Drives a milestone bar, its number and a claim dot from the level-progress config. Enabling the
 * button sets everything at once, and each collected star runs the same update with animation. The
 * milestone shown last is remembered, and comparing it with the current one decides between a
 * plain slide and a fill-and-restart. Claiming a reward refreshes only the dot.
 */
#include "Scripts/UI/Hud/LevelProgressButton.h"

#include <string>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/LevelProgressGroupConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/Panels/PopupLevelProgress.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

// Null when any link of the config chain is absent; callers check for it.
const LevelProgressGroupConfig* LevelProgressButton::Group() {
    ConfigManager* cfg = Cfg();
    return cfg && cfg->gameCfg ? cfg->gameCfg->levelProgressGroupConfig : nullptr;
}

void LevelProgressButton::OnEnable() {
    UpdateProgress(true);
    if (EventGlobalManager* hub = Evm()) {
        ListenWhileEnabled(hub->onStarCollected, &LevelProgressButton::OnStarCollected);
        ListenWhileEnabled(hub->onClaimMilestoneReward, &LevelProgressButton::UpdateNotif);
    }
    // UpdateProgress returns early without a config group, before reaching its own dot update.
    // This call still switches the dot off in that case.
    UpdateNotif();
}

void LevelProgressButton::OnDisable() { StopTweens(); }

void LevelProgressButton::OnStarCollected() { UpdateProgress(false); }

// Either handle may be driving the slider, so both are stopped before another value is set.
void LevelProgressButton::StopTweens() {
    _fill.Kill();
    _restart.Kill();
}

void LevelProgressButton::SetLevel(int number) {
    if (levelText) levelText->SetText(std::to_string(number));
}

// Dereferences nothing itself but hands the slider to the tween, so callers use it only once they
// know the slider is set.
engine::Tween LevelProgressButton::FillTo(float end, float duration) {
    return engine::Tweens::To(slider.Get(), &engine::UiSlider::Value, &engine::UiSlider::SetValue, end, duration);
}

void LevelProgressButton::UpdateProgress(bool instant) {
    StopTweens();
    const LevelProgressGroupConfig* group = Group();
    if (!group) return;
    int stars = 0;
    const LevelProgressMilestoneConfig* current = group->GetCurrentMilestone(stars);
    const int count = static_cast<int>(group->milestones.size());
    // Held by the callbacks below, which check it before touching the button.
    engine::Ref<LevelProgressButton> self = this;
    if (current) {
        // 3 stars of 12 give 0.25. The cast keeps the division from truncating to 0, and a
        // milestone that requires nothing counts as full.
        const float target = current->starRequired > 0 ? static_cast<float>(stars) / current->starRequired : 1.0f;
        // Indexes start at 0 while the displayed number starts at 1.
        const int number = current->index + 1;
        // Without a slider there is nothing to animate, so the number is set directly.
        if (instant || !slider) {
            SetLevel(number);
            if (slider) slider->SetValue(target);
        } else if (current == _oldMilestone) {
            _fill = FillTo(target, kProgressSeconds);
        } else {
            // A milestone was completed: to the end, the next number, and again from empty.
            engine::Ref<engine::UiSlider> bar = slider;
            // The number changes at the moment the bar is full and is emptied, so the old
            // milestone is seen to complete. The two halves take 0.2 seconds each, together as
            // long as a plain slide.
            _restart = engine::Tweens::NewSequence()
                           .Append(FillTo(1.0f, kFillSeconds))
                           .AppendCallback([self, bar, number] {
                               if (!self || !bar) return;
                               self->SetLevel(number);
                               bar->SetValue(0);
                           })
                           .Append(FillTo(target, kFillSeconds))
                           .SetLink(&Object());
        }
    } else if (instant || !slider) {
        // No current milestone means all are passed: the bar is full and the number stays at the
        // milestone count.
        SetLevel(count);
        if (slider) slider->SetValue(1);
    } else {
        // The number is set only after the bar reaches the end, as in the restart above, but there
        // is no next milestone to refill for.
        _restart = engine::Tweens::NewSequence()
                       .Append(FillTo(1.0f, kProgressSeconds))
                       .AppendCallback([self, count] {
                           if (self) self->SetLevel(count);
                       })
                       .SetLink(&Object());
    }
    // Stored on instant updates too, so the first star after enabling is compared with what is
    // really on display.
    _oldMilestone = current;
    UpdateNotif();
}

// Without a config group there is nothing to claim, so the dot goes off.
void LevelProgressButton::UpdateNotif() {
    const LevelProgressGroupConfig* group = Group();
    if (notif) notif->SetActive(group && group->CheckAnyMilestoneCanClaim());
}

void LevelProgressButton::ShowLevelProgress() { PopupLevelProgress::Show(); }

void LevelProgressButton::Describe(engine::Fields<LevelProgressButton>& f) {
    using B = LevelProgressButton;
    f("levelText", &B::levelText)("slider", &B::slider)("notif", &B::notif);
    f.Method("ShowLevelProgress", &B::ShowLevelProgress);
}

ENGINE_REGISTER(LevelProgressButton);
