/*
 * Reads the game's graph files twice over: as raw JSON, flattened into a list of nodes with
 * pointers, and through the engine's own loader. The raw pass looks up each type name in the node
 * registry, and the pointers tell which node of a file failed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/graph/BehaviourGraph.h"
#include "engine/graph/NodeRegistry.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using nlohmann::json;

// Every node under `node` (itself first) with its JSON pointer.
void Nodes(const json& node, const std::string& pointer, std::vector<std::pair<std::string, json>>& out) {
    // Each entry is a copy of the node with its whole subtree, and a parent comes before its
    // children.
    out.emplace_back(pointer, node);
    if (node.contains("condition")) Nodes(node["condition"], pointer + "/condition", out);
    if (node.contains("child")) Nodes(node["child"], pointer + "/child", out);
    if (node.contains("children")) {
        for (size_t i = 0; i < node["children"].size(); ++i)
            Nodes(node["children"][i], pointer + "/children/" + std::to_string(i), out);
    }
}

// The game's graphs name every node type by its class or short name, never by a fixed id, and
// load with every link checked.
TEST(GraphContentTest, TheGamesGraphsNameTheirNodesAndLoad) {
    TestWorld world({.contentDir = HEARTH_CONTENT_DIR});
    int graphs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HEARTH_CONTENT_DIR) + "/graphs")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "graphs/" + entry.path().filename().string();
        SCOPED_TRACE(path);
        ++graphs;
        std::ifstream in(entry.path());
        const json doc = json::parse(in);
        std::vector<std::pair<std::string, json>> nodes;
        Nodes(doc.at("root"), "/root", nodes);
        for (const auto& [pointer, node] : nodes) {
            // Stops the test here, since reading a missing key from a const json is undefined.
            ASSERT_TRUE(node.contains("type")) << pointer;
            const std::string name = node["type"].get<std::string>();
            const engine::NodeType* type = engine::NodeRegistry::Instance().Find(name);
            ASSERT_NE(type, nullptr) << pointer << ": " << name;
            EXPECT_NE(name, type->description.id) << pointer << ": named by its id";
        }
        EXPECT_NE(world.Runtime().GetContent().Load<engine::BehaviourGraph>(path), nullptr);
    }
    // A directory without .json files would pass the loop with nothing checked.
    EXPECT_GE(graphs, 1);
}

}  // namespace
}  // namespace test
