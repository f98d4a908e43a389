/*
 * Each delivery event restarts one routine that fills the sign frame by frame, then hides it
 * through the group's alpha.
 */
#include "Scripts/UI/Hud/DeliverySign.h"

#include <algorithm>

#include "Scripts/Gameplay/Shop/ShoppingController.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

void DeliverySign::OnEnable() {
    Set(0, 0);
    if (ShoppingController* shop = ShoppingController::Instance())
        ListenWhileEnabled(shop->OnGoodsDelivery, &DeliverySign::HandleGoodsDelivery);
}

void DeliverySign::HandleGoodsDelivery(float time) {
    // Without this an earlier order's routine would go on writing its own fill and hide the sign
    // too soon.
    engine::StopRoutine(_running);
    Set(0, 1);
    _running = engine::StartRoutine(this, Run(time));
}

engine::Routine DeliverySign::Run(float time) {
    float elapsed = 0;
    while (elapsed <= time) {
        co_await Yielders::EndOffFrame;
        elapsed += engine::Time::DeltaTime();
        // With a time of 2, 0.5 s elapsed gives 0.25. The cap absorbs the last frame's overshoot,
        // and a time of 0 gives a full sign without dividing.
        Set(time > 0 ? std::min(elapsed / time, 1.0f) : 1.0f, 1);
    }
    Set(1, 0);
}

void DeliverySign::Set(float fillAmount, float alpha) {
    if (fill) fill->SetFillAmount(fillAmount);
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void DeliverySign::Describe(engine::Fields<DeliverySign>& f) {
    f("fill", &DeliverySign::fill)("canvasGroup", &DeliverySign::canvasGroup);
}

ENGINE_REGISTER(DeliverySign);
