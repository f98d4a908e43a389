#include "Scripts/UI/Indicators/WorldIndicatorHelper.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestStepConfig.h"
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
    if (QuestStepConfig* step = target->stepConfig) {
        AnalyticManager::TrackIndicatorClick(step->MainQuest() ? step->MainQuest()->name : std::string(),
                                             step->StepIndex());
    }
    OnLookAtRequest().Invoke(target->GetTransform().Position());
}
