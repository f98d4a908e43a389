/*
 * Shows saved prank points as a fill amount and animates it when a claim event arrives. The
 * event's gain only helps to recognise a wrap; the new level comes from the saved data, which must
 * therefore be updated before the event is raised. _oldPoint holds the last level shown for that
 * comparison.
 */
#include "Scripts/UI/Hud/PrankProgress.h"

#include <algorithm>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

float PrankProgress::FillOf(int points) const {
    // Kept within 0 to 1: 7 points of 10 give 0.7 and 12 give 1. A maximum of 0 or less gives an
    // empty bar instead of a division by zero.
    return maxPrankPoint > 0 ? std::clamp(static_cast<float>(points) / maxPrankPoint, 0.0f, 1.0f) : 0.0f;
}

int PrankProgress::SavedPoints() {
    GameManager* gm = Gm();
    return gm ? gm->data.user.prankPoint : 0;
}

void PrankProgress::OnEnable() {
    _fill.Kill();
    _wrap.Kill();
    // Resynchronised on enable, as points may have changed while the bar was not listening.
    _oldPoint = SavedPoints();
    if (fillImage) fillImage->SetFillAmount(FillOf(_oldPoint));
    if (EventGlobalManager* hub = Evm())
        ListenWhileEnabled(hub->onClaimPrankPoint, &PrankProgress::HandleClaimPrankPoint);
}

void PrankProgress::OnDisable() {
    _fill.Kill();
    _wrap.Kill();
}

void PrankProgress::HandleClaimPrankPoint(int gain) {
    if (!fillImage) return;
    _fill.Kill();
    _wrap.Kill();
    const int now = SavedPoints();
    // Points only go down on a gain when they wrapped past the maximum.
    const bool wrapped = gain > 0 && now < _oldPoint;
    _oldPoint = now;
    engine::UiImage* image = fillImage.Get();
    auto fillTo = [image](float end, float duration) {
        return engine::Tweens::To(image, &engine::UiImage::FillAmount, &engine::UiImage::SetFillAmount, end, duration);
    };
    if (!wrapped) {
        _fill = fillTo(FillOf(now), 0.3f);
        return;
    }
    const float end = FillOf(now);
    // In that example the bar fills to 1, drops to 0 and climbs to 0.2.
    _wrap = engine::Tweens::NewSequence()
                .Append(fillTo(1.0f, 0.2f))
                .AppendCallback([image] { image->SetFillAmount(0); })
                .Append(fillTo(end, 0.3f))
                .SetLink(&Object());
}

void PrankProgress::Describe(engine::Fields<PrankProgress>& f) {
    f("fillImage", &PrankProgress::fillImage)("maxPrankPoint", &PrankProgress::maxPrankPoint);
}

ENGINE_REGISTER(PrankProgress);
