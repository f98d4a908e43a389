#include "Scripts/UI/Indicators/WorldIndicatorHelper.h"

#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"

engine::Relay<engine::Vec3>& WorldIndicatorHelper::OnLookAtRequest() {
    static engine::Relay<engine::Vec3> relay;
    return relay;
}

void WorldIndicatorHelper::Focus(Indicator* indicator) {
    if (!indicator || !TargetIndicatorManager::HasInstance()) return;
    IndicatorTarget* target = nullptr;
    if (!TargetIndicatorManager::Instance()->TryGetTarget(indicator, target) || !target) return;
    OnLookAtRequest().Invoke(target->GetTransform().Position());
}
