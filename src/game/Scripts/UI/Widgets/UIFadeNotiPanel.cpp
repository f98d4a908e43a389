/*
 * Spaces out pooled notices so that a burst does not pile up. The hub's event reaches ShowCheck,
 * which shows a notice at once or queues it as a closure; DelayShowLoop counts the shared timer
 * down and releases the queue from the front. Each finished notice comes back through
 * HandleCompleteShow and returns to the pool.
 */
#include "Scripts/UI/Widgets/UIFadeNotiPanel.h"

#include <utility>

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Utils/SimplePool.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

void UIFadeNotiPanel::OnEnable() {
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnShowEarnMoneyFadeNoti, &UIFadeNotiPanel::ShowEarnMoney);
}

void UIFadeNotiPanel::OnStart() { engine::StartRoutine(this, DelayShowLoop()); }

void UIFadeNotiPanel::ShowEarnMoney(int value) {
    ShowCheck(earnMoneyFadeNoti.Get(), [value](UIFadeNotiBase* noti) {
        if (auto* money = dynamic_cast<UIEarnMoneyFadeNoti*>(noti)) money->SetValue(value);
    });
}

void UIFadeNotiPanel::ShowCheck(UIFadeNotiBase* notiTemplate, std::function<void(UIFadeNotiBase*)> beforeShow) {
    if (!notiTemplate) return;
    // Both tests are needed: the timer may have run out while older notices still wait, and a new
    // one must not overtake them. For a burst of 10, 25 and 50 on an idle panel, 10 shows now and
    // the other two queue.
    if (_delayShowTimer <= 0 && _delayShow.empty()) {
        _delayShowTimer = showInterval;
        Show(notiTemplate, beforeShow);
        return;
    }
    // The template may go away while its show waits; then the show is dropped.
    engine::Ref<UIFadeNotiBase> kept = notiTemplate;
    _delayShow.push_back([this, kept, beforeShow = std::move(beforeShow)] {
        if (kept) Show(kept.Get(), beforeShow);
    });
}

void UIFadeNotiPanel::Show(UIFadeNotiBase* notiTemplate, const std::function<void(UIFadeNotiBase*)>& beforeShow) {
    engine::SceneObject* copy = SimplePool::Spawn(&notiTemplate->Object(), engine::Vec3(0), engine::IdentityQuat(), false);
    if (!copy) return;
    if (showPoint) copy->GetTransform().SetParent(&showPoint->GetTransform(), false);
    copy->SetActive(true);
    auto* noti = copy->GetComponent<UIFadeNotiBase>();
    if (!noti) return;
    // A pooled copy may still stand where its last use left it.
    if (engine::UiRect* container = noti->MainContainer()) container->SetAnchoredPosition({0, 0});
    // Fills in the content, such as the amount, before onShow starts the look.
    if (beforeShow) beforeShow(noti);
    noti->Show([this](UIFadeNotiBase* shown) { HandleCompleteShow(shown); });
    AudioAssistant::Shot(TypeSound::EarnMoney);
}

void UIFadeNotiPanel::HandleCompleteShow(UIFadeNotiBase* noti) {
    if (noti) SimplePool::Despawn(&noti->Object());
}

// Does one thing a frame: counts down, or shows one notice. Even with showInterval at 0, queued
// notices therefore come out one per frame.
engine::Routine UIFadeNotiPanel::DelayShowLoop() {
    for (;;) {
        if (_delayShowTimer > 0) {
            _delayShowTimer -= engine::Time::DeltaTime();
        } else if (!_delayShow.empty()) {
            _delayShowTimer = showInterval;
            // Taken off the queue before it runs, so the queue is already consistent if the show
            // raises another notice.
            auto show = std::move(_delayShow.front());
            _delayShow.pop_front();
            show();
        }
        co_await engine::NextFrame{};
    }
}

void UIFadeNotiPanel::Describe(engine::Fields<UIFadeNotiPanel>& f) {
    f("showPoint", &UIFadeNotiPanel::showPoint)("showInterval", &UIFadeNotiPanel::showInterval);
    f("earnMoneyFadeNoti", &UIFadeNotiPanel::earnMoneyFadeNoti);
}

ENGINE_REGISTER(UIFadeNotiPanel);
