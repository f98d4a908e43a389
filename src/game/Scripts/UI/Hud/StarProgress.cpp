/*
 * Tracks collectible progress against a list of milestones and shows it as a bar, a number and a
 * text. Init reads the saved progress and sets everything at once; each star event reads it again
 * and compares the milestone with _currentMilestone. The same milestone gives a simple slide, a
 * different one a sequence that fills, switches number, opens the growth popup and refills.
 * UpdateIndex works from _currentMilestone, so that field must be set before it is called.
 */
#include "Scripts/UI/Hud/StarProgress.h"

#include <string>

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/GameplayConfig.h"
#include "Scripts/Config/ProgressMilestonesConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Panels/PopupBabyGrow.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

const ProgressMilestonesConfig* StarProgress::Config() {
    ConfigManager* cfg = Cfg();
    if (!cfg || !cfg->gameCfg || !cfg->gameCfg->gameplayConfig) return nullptr;
    return cfg->gameCfg->gameplayConfig->progressConfig;
}

// The out value is reset first, so callers get 0 when there is no config. Without a game manager
// the lookup runs with 0 collectibles.
const ProgressMilestoneData* StarProgress::Current(int& progress) {
    progress = 0;
    const ProgressMilestonesConfig* config = Config();
    GameManager* gm = Gm();
    if (!config) return nullptr;
    return config->GetCurrentMilestone(gm ? gm->data.user.progressCollectible : 0, progress);
}

float StarProgress::Fraction(const ProgressMilestoneData* m, int progress) {
    // Past the last milestone the bar is full. The amount check also prevents a division by zero;
    // otherwise 3 of 12 gives 0.25.
    if (!m || m->collectibleAmount <= 0) return 1.0f;
    return static_cast<float>(progress) / m->collectibleAmount;
}

void StarProgress::SetProgressText(const ProgressMilestoneData* m, int progress) {
    if (!progressText) return;
    // With no milestone there is no "needed" number to show, so the text is emptied.
    progressText->SetText(m ? std::to_string(progress) + "/" + std::to_string(m->collectibleAmount) : std::string());
}

engine::Tween StarProgress::FillTo(float end, float duration) {
    return engine::Tweens::To(slider.Get(), &engine::UiSlider::Value, &engine::UiSlider::SetValue, end, duration);
}

void StarProgress::StopTweens() {
    _fill.Kill();
    _restart.Kill();
}

void StarProgress::OnEnable() {
    Init();
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->onStarCollected, &StarProgress::OnStarCollected);
}

void StarProgress::OnDisable() { StopTweens(); }

// Stops running tweens first, as they would overwrite the value set here.
void StarProgress::Init() {
    StopTweens();
    int progress = 0;
    _currentMilestone = Current(progress);
    if (slider) slider->SetValue(Fraction(_currentMilestone, progress));
    SetProgressText(_currentMilestone, progress);
    UpdateIndex();
}

void StarProgress::UpdateIndex() {
    if (!milestoneIndexText) return;
    const ProgressMilestonesConfig* config = Config();
    // A milestone's position; past the last, the last position (so the count of milestones).
    const int index = config ? config->GetMilestoneIndex(_currentMilestone) : 0;
    milestoneIndexText->SetText(std::to_string(index + 1));
}

void StarProgress::OnStarCollected() {
    int progress = 0;
    const ProgressMilestoneData* current = Current(progress);
    StopTweens();
    const float target = Fraction(current, progress);
    // Compares pointers into the config. Past the last milestone both are null, so further stars
    // take this simple path and no popup opens.
    if (current == _currentMilestone) {
        if (slider) _fill = FillTo(target, kProgressSeconds);
    } else {
        const ProgressMilestoneData* previous = _currentMilestone;
        // Replaced before the sequence starts, so the callback's UpdateIndex finds the new
        // milestone; the passed one is kept in previous for the popup.
        _currentMilestone = current;
        engine::Ref<StarProgress> self = this;
        if (slider) {
            // Number, popup and reset to empty all happen once the bar is full. The refill then
            // runs from 0 to the progress within the new milestone.
            _restart = engine::Tweens::NewSequence()
                           .Append(FillTo(1.0f, kFillSeconds))
                           .AppendCallback([self, previous] {
                               if (!self) return;
                               self->UpdateIndex();
                               PopupBabyGrow::Show(false, previous);
                               if (self->slider) self->slider->SetValue(0);
                           })
                           .Append(FillTo(target, kRefillSeconds))
                           .SetLink(&Object());
        } else {
            UpdateIndex();
            PopupBabyGrow::Show(false, previous);
        }
    }
    // The text jumps to the new figures immediately, while the bar is still moving towards them.
    SetProgressText(current, progress);
}

void StarProgress::ShowBabyProgress() {
    PopupBabyGrow::Show(true, nullptr);
    AudioAssistant::Shot(TypeSound::ClosePopup);
}

void StarProgress::Describe(engine::Fields<StarProgress>& f) {
    using S = StarProgress;
    f("slider", &S::slider)("milestoneIndexText", &S::milestoneIndexText)("progressText", &S::progressText);
    f.Method("ShowBabyProgress", &S::ShowBabyProgress);
}

ENGINE_REGISTER(StarProgress);
