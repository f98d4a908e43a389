/*
 * Runs the HUD from show to hide and switches it between the control tutorial and normal play.
 * OnAppear runs Init, which turns the controls on and sets the groups from the user's
 * controlTutFinished flag; until that is set the HUD groups are invisible. The first press on the
 * stick or the look pad reaches CheckCompleteControlTut, which sets the flag and fades the groups
 * in. Fades are tagged with their group, so code that sets a group can first kill a running fade.
 * Completed quests arrive at OnQuestComplete and are paid through GameManager.
 */
#include "Scripts/UI/Panels/PlayScreen.h"

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/ExtraFeatureConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/UI/Hud/InteractPanel.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"
#include "Scripts/UI/Panels/PopupQuestComplete.h"
#include "Scripts/UI/RewardController.h"
#include "Scripts/UI/Rewards/MoneyClaimFx.h"
#include "Scripts/UI/Rewards/StarClaimFx.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

namespace {
// Sets a group at once, first killing its fade, which would otherwise go on overwriting alpha.
// With touchRaycasts false, blocksRaycasts stays as it was and the raycasts argument is ignored.
void SetGroup(engine::UiGroup* group, float alpha, bool raycasts, bool touchRaycasts) {
    if (!group) return;
    engine::Tweens::Kill(group);
    group->alpha = alpha;
    if (touchRaycasts) group->blocksRaycasts = raycasts;
}

engine::Tween FadeGroup(engine::UiGroup* group, float alpha, float duration) {
    // SetTarget is what lets Tweens::Kill(group) find this fade.
    return engine::Tweens::To(group, &engine::UiGroup::alpha, alpha, duration).SetTarget(group);
}

// Opens a panel of a type the game may not have yet; nothing (and nothing logged) without one.
void ShowIfAuthored(UiPanelType type) {
    GUIManager* gui = GUIManager::TryInstance();
    if (!gui || !gui->GetTemplate(type)) return;
    if (UIPanel* panel = gui->NewPanel(type)) panel->OnAppear();
}
}  // namespace

void PlayScreen::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void PlayScreen::OnDisappear() {
    UIPanel::OnDisappear();
    if (joystick) joystick->SetEnabled(false);
    if (touchPad) touchPad->SetEnabled(false);
}

void PlayScreen::RegisterEvent() {
    UIPanel::RegisterEvent();
    _stickDown =
        joystick ? joystick->pointerDown.Connect(this, &PlayScreen::CheckCompleteControlTut) : engine::Connection{};
    _padDown =
        touchPad ? touchPad->pointerDown.Connect(this, &PlayScreen::CheckCompleteControlTut) : engine::Connection{};
    if (QuestManager* quests = QuestManager::Instance())
        ListenWhileOpen(quests->onCompleteQuest, &PlayScreen::OnQuestComplete);
}

void PlayScreen::UnregisterEvent() {
    UIPanel::UnregisterEvent();
    _stickDown = {};
    _padDown = {};
}

void PlayScreen::Init() {
    if (interactPanel) interactPanel->Init();
    if (joystick) joystick->SetEnabled(true);
    if (touchPad) touchPad->SetEnabled(true);
    CheckShowControlTut();
    AssignStarClaimEffect();
    AssignMoneyClaimEffect();
}

engine::UiGroup* PlayScreen::WorldIndicatorLayer() const {
    // The world indicators belong to the gameplay scene: a HUD shown elsewhere makes none.
    TargetIndicatorManager* targets = TargetIndicatorManager::TryInstance();
    return targets ? targets->MainCanvasGroup.Get() : nullptr;
}

void PlayScreen::CheckShowControlTut() {
    GameManager* gm = Gm();
    // Without a GameManager the tutorial counts as not finished.
    const bool finished = gm && gm->data.user.controlTutFinished;
    const float shown = finished ? 1.0f : 0.0f;
    if (controlTutCanvasGroup) {
        engine::Tweens::Kill(controlTutCanvasGroup.Get());
        controlTutCanvasGroup->Object().SetActive(!finished);
        controlTutCanvasGroup->alpha = finished ? 0.0f : 1.0f;
    }
    // Only this group's raycasts are left alone: it is invisible during the tutorial, yet the
    // press that ends the tutorial still has to land on a control.
    SetGroup(controlCanvasGroup.Get(), shown, finished, false);
    SetGroup(questCanvasGroup.Get(), shown, finished, true);
    SetGroup(menuCanvasGroup.Get(), shown, finished, true);
    // Until the first touch the indicator layer is invisible, and an indicator's tap turns the
    // view: it must not take the touch meant for the stick or the look pad. It blocks touches
    // again as it fades in.
    SetGroup(WorldIndicatorLayer(), shown, finished, !finished);
}

void PlayScreen::CheckCompleteControlTut() {
    // Both connections are dropped on the first press, so neither control calls this again until
    // RegisterEvent connects them anew.
    _stickDown = {};
    _padDown = {};
    GameManager* gm = Gm();
    if (!gm || gm->data.user.controlTutFinished) return;
    // Set before anything fades, so a later show takes the finished path in CheckShowControlTut.
    gm->data.user.controlTutFinished = true;
    if (RemoteConfigManager::showTutTapTargetIndicator) engine::StartRoutine(this, DelayShowTutTarget());
    if (engine::UiGroup* tut = controlTutCanvasGroup.Get()) {
        engine::Tweens::Kill(tut);
        // The fade may outlive the overlay, so the callback holds a Ref and tests it instead of
        // using the raw pointer.
        engine::Ref<engine::UiGroup> overlay = tut;
        FadeGroup(tut, 0, kTutFade).OnComplete([overlay] {
            if (overlay) overlay->Object().SetActive(false);
        });
    }
    if (controlCanvasGroup) {
        engine::Tweens::Kill(controlCanvasGroup.Get());
        // The delay equals the overlay's fade: the overlay goes out from 0 to 0.3 s, then the
        // controls come in from 0.3 to 0.6 s.
        FadeGroup(controlCanvasGroup.Get(), 1, kTutFade).SetDelay(kTutFade);
    }
    for (engine::UiGroup* group : {questCanvasGroup.Get(), menuCanvasGroup.Get(), WorldIndicatorLayer()}) {
        if (!group) continue;
        engine::Tweens::Kill(group);
        // Raycasts return at once, not after the delay, undoing what CheckShowControlTut turned
        // off. The control group is not in this loop because its raycasts were not changed there.
        group->blocksRaycasts = true;
        FadeGroup(group, 1, kTutFade).SetDelay(kTutFade);
    }
}

engine::Routine PlayScreen::DelayShowTutTarget() {
    if (engine::UiGroup* layer = WorldIndicatorLayer()) layer->interactable = false;
    co_await engine::Wait{kTutTargetDelay};
    // The layer is looked up again after the 2 s wait, since the one found before may be gone by
    // then.
    if (engine::UiGroup* layer = WorldIndicatorLayer()) layer->interactable = true;
    if (GUIManager::HasInstance()) GUIManager::Instance()->ShowTutTargetIndicator();
}

void PlayScreen::SetActiveAlpha(bool isEnable) {
    if (!canvasGroup) return;
    // Input switches at once while alpha takes 0.2 s, so a HUD on its way out takes no more
    // presses. Killing the old fade lets a quick off and on end at the last value asked for.
    canvasGroup->interactable = isEnable;
    engine::Tweens::Kill(canvasGroup.Get());
    FadeGroup(canvasGroup.Get(), isEnable ? 1.0f : 0.0f, kActiveAlphaFade);
}

void PlayScreen::ReassignCollectors() {
    AssignStarClaimEffect();
    AssignMoneyClaimEffect();
}

void PlayScreen::AssignStarClaimEffect() {
    if (RewardController* rewards = RewardController::Instance()) rewards->AssignStarClaimFx(starClaimFx.Get());
}

void PlayScreen::AssignMoneyClaimEffect() {
    if (RewardController* rewards = RewardController::Instance()) rewards->AssignMoneyClaimFx(moneyClaimFx.Get());
}

void PlayScreen::HandleShopClicked() { ShowIfAuthored(UiPanelType::PopupOnlineShopping); }

void PlayScreen::OnQuestComplete(QuestConfig* questConfig) {
    PopupQuestComplete::Show(questConfig);
    GameManager* gm = Gm();
    // A money reward below 1 also skips the stars: with MoneyReward 0 the player gets the popup
    // alone, with 50 the money and the stars.
    if (!questConfig || !gm || questConfig->MoneyReward < 1) return;
    gm->AddMoney(questConfig->MoneyReward, "CompleteQuest", true);
    ConfigManager* cfg = Cfg();
    const ExtraFeatureConfig* extra = cfg && cfg->gameCfg ? cfg->gameCfg->extraFeatureConfig : nullptr;
    // Without an ExtraFeatureConfig the star count comes from that type's own defaults; static
    // builds this fallback once.
    static const ExtraFeatureConfig defaults;
    gm->AddStar(extra ? extra->questStarReward : defaults.questStarReward, "CompleteQuest", true);
}

void PlayScreen::Describe(engine::Fields<PlayScreen>& f) {
    f.Inherit<UIPanel>();
    f("controlTutCanvasGroup", &PlayScreen::controlTutCanvasGroup)("controlCanvasGroup",
                                                                   &PlayScreen::controlCanvasGroup);
    f("questCanvasGroup", &PlayScreen::questCanvasGroup)("menuCanvasGroup", &PlayScreen::menuCanvasGroup);
    f("joystick", &PlayScreen::joystick)("touchPad", &PlayScreen::touchPad);
    f("canvasGroup", &PlayScreen::canvasGroup)("interactPanel", &PlayScreen::interactPanel);
    f("starClaimFx", &PlayScreen::starClaimFx)("moneyClaimFx", &PlayScreen::moneyClaimFx);
    f.Method("HandleShopClicked", &PlayScreen::HandleShopClicked);
}

ENGINE_REGISTER(PlayScreen);
