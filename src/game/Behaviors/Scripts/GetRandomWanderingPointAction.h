#pragma once
#include "Scripts/Gameplay/House/WanderingPoints.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Sets Position (and, when linked, Point) to a wandering point drawn at random from the set; fails,
// leaving them as they were, when there is no set or it is empty.
class GetRandomWanderingPointAction : public engine::GraphNode {
public:
    engine::Link<WanderingPoints> WanderingPointsLink{this, "WanderingPoints"};
    engine::Link<engine::Vec3> Position{this, "Position"};
    // The drawn point itself, for turning along it afterwards.
    engine::Link<engine::SceneObject> Point{this, "Point", false};

    engine::NodeStatus Start() override;
};
