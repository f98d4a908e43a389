#pragma once
#include <memory>
#include <string>

#include "GraphTestNodes.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/graph/GraphAgent.h"
#include "engine/graph/GraphEvents.h"
#include "support/TestWorld.h"

namespace test {

// A headless world with a content folder for graph files, and one character running a graph.
class GraphFixture : public ::testing::Test {
protected:
    GraphFixture() : world(std::make_unique<TestWorld>(TestWorld::Options{.contentDir = dir.Path()})) { TakeTrace(); }

    // Writes graphs/<name>.json.
    void WriteGraph(const std::string& name, const nlohmann::json& graph) {
        nlohmann::json doc = graph;
        doc["type"] = "BehaviourGraph";
        dir.Write("graphs/" + name + ".json", doc.dump(2));
    }
    // A character with a TestNpc, TestWanderingPoints and an agent running graphs/<name>.json.
    engine::GraphAgent* Spawn(const std::string& name) {
        obj = world->Build(
            nlohmann::json{{"name", "Sister"},
                           {"components",
                            {{{"type", "TestNpc"}},
                             {{"type", "TestWanderingPoints"}, {"points", {{1, 0, 2}}}},
                             {{"type", "GraphAgent"}, {"graph", {{"$asset", "graphs/" + name + ".json"}}}}}}});
        return obj->GetComponent<engine::GraphAgent>();
    }
    // Runs one frame and returns what the scripted nodes did in it.
    std::vector<std::string> Tick() {
        world->Step();
        return TakeTrace();
    }
    // The status of the asset's root node (the runtime's root's child).
    engine::NodeStatus Top(engine::GraphAgent& agent) const { return agent.Root()->Children()[0]->Status(); }

    TempDir dir;
    std::unique_ptr<TestWorld> world;
    engine::SceneObject* obj = nullptr;
};

using Lines = std::vector<std::string>;

}  // namespace test
