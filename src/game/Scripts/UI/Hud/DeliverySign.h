#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"

// The HUD's parcel sign while an order is on its way: it fills over the delivery time and goes
// away when the parcel is there. A new order restarts it from empty.
class DeliverySign : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiImage> fill;
    engine::Ref<engine::UiGroup> canvasGroup;

    void OnEnable() override;
    // A parcel arrives in `time` seconds.
    void HandleGoodsDelivery(float time);

    static void Describe(engine::Fields<DeliverySign>& f);

private:
    void Set(float fillAmount, float alpha);
    engine::Routine Run(float time);

    engine::RoutineHandle _running;
};
