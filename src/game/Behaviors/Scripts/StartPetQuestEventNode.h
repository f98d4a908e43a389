#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Waits for a StartPetQuestEvent message. When one comes its pet kind goes into "PetType" and its
// quest into "Quest" (a variable of another type is left alone), and on the next tick the graph goes
// on from here: the child runs, or, without one, the node succeeds. With "timeout" (seconds of game
// time, or a time drawn from "range"), a wait that hears nothing in that time fails, so the graph can
// listen for a quest during a pause instead of stopping for one.
class StartPetQuestEventNode : public engine::GraphNode {
public:
    engine::AnyLink PetTypeLink{this, "PetType", false};
    engine::AnyLink QuestLink{this, "Quest", false};
    // 0: waits for as long as it takes.
    float timeout = 0;
    std::optional<engine::Vec2> range;

    ~StartPetQuestEventNode() override;
    engine::NodeStatus Start() override;
    engine::NodeStatus Update() override;
    void End() override;
    std::string Verify(const engine::BehaviourGraph& graph) const override;

    static void Describe(engine::Fields<StartPetQuestEventNode>& f);

private:
    bool Timed() const { return timeout > 0 || range.has_value(); }
    void Unlisten();
    int key_ = 0;
    bool heard_ = false;
    bool childStarted_ = false;
    double until_ = 0;
};
