/*
 * Draws one point from the linked set and copies its position, and the point itself where that
 * optional link is bound, into the graph.
 */
#include "Behaviors/Scripts/GetRandomWanderingPointAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus GetRandomWanderingPointAction::Start() {
    const WanderingPoints* points = WanderingPointsLink.Get();
    engine::SceneObject* point = points ? points->GetRandomPoint() : nullptr;
    // A missing set and a draw without a point both end here, before either link is written.
    if (!point) return engine::NodeStatus::Failure;
    Position.Set(point->GetTransform().Position());
    if (Point.Bound()) Point.Set(point);
    return engine::NodeStatus::Running;
}

ENGINE_REGISTER_NODE(GetRandomWanderingPointAction, {.id = "d0c9215bfc813e08c6fd23902245c8ee",
                                                     .displayName = "Get Random Wandering Point",
                                                     .story = "Set [Position] from [WanderingPoints]",
                                                     .category = "Action/QL Agent"});
