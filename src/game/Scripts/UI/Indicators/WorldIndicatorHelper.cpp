/*
 * Turns a tap on an indicator widget into a look-at request. The manager maps the widget to its
 * target, the click is tracked if the target has a quest step, and the target's world position
 * goes out through one shared relay.
 */
#include "Scripts/UI/Indicators/WorldIndicatorHelper.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"

engine::Relay<engine::Vec3>& WorldIndicatorHelper::OnLookAtRequest() {
    // Built on the first call, so it exists for whichever side comes first, listener or tap.
    static engine::Relay<engine::Vec3> relay;
    return relay;
}

void WorldIndicatorHelper::Focus(Indicator* indicator) {
    // A tap turns the player's view: with no player there is nothing to turn, and nothing to report.
    if (!indicator || !TargetIndicatorManager::HasInstance() || !Player::TryInstance()) return;
    IndicatorTarget* target = nullptr;
    if (!TargetIndicatorManager::Instance()->TryGetTarget(indicator, target) || !target) return;
    // A target without a quest step goes unreported but still turns the view.
    if (QuestStepConfig* step = target->stepConfig) {
        AnalyticManager::TrackIndicatorClick(step->MainQuest() ? step->MainQuest()->name : std::string(),
                                             step->StepIndex());
    }
    OnLookAtRequest().Invoke(target->GetTransform().Position());
}
