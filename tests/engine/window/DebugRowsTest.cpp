#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/content/Fields.h"
#include "engine/runtime/DebugViews.h"
#include "engine/runtime/World.h"
#include "engine/window/WindowSystem.h"
#include "support/ImGuiFrame.h"
#include "support/TestWorld.h"

namespace test {
namespace {

using engine::DebugRow;

// A component with lines of its own in the inspector.
class RowsProbe : public engine::Component {
public:
    int count = 2;
};
// One without.
class QuietProbe : public engine::Component {};
ENGINE_REGISTER(RowsProbe);
ENGINE_REGISTER(QuietProbe);

const bool kRowsAdded = (engine::DebugViews::AddRows([](const engine::Component& c, std::vector<DebugRow>& rows) {
                             const auto* probe = dynamic_cast<const RowsProbe*>(&c);
                             if (!probe) return false;
                             rows.push_back({0, "probe"});
                             for (int i = 0; i < probe->count; ++i) rows.push_back({1, "line " + std::to_string(i)});
                             return true;
                         }),
                         true);

TEST(DebugRowsTest, RowsViewsGiveLinesForTheComponentsTheyKnowOnly) {
    ASSERT_TRUE(kRowsAdded);
    TestWorld world;
    world.Scene();
    engine::SceneObject* obj = engine::CreateObject("Probe");
    auto* probe = obj->AddComponent<RowsProbe>();
    const std::vector<DebugRow> rows = engine::DebugViews::Rows(*probe);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "probe");
    EXPECT_EQ(rows[2].depth, 1);
    EXPECT_EQ(rows[2].text, "line 1");
    EXPECT_TRUE(engine::DebugViews::Rows(*obj->AddComponent<QuietProbe>()).empty());
}

// A line holding deeper lines is a closed tree node until opened; closed, its lines cost nothing.
TEST(DebugRowsTest, ANodeShowsItsLinesOnlyWhenOpen) {
    const std::vector<DebugRow> few = {{0, "wash_milk_bottle"}, {1, "Sink: QuestItem.onInteract -> Done"}};
    std::vector<DebugRow> many = few;
    for (int i = 0; i < 6; ++i) many.push_back({1 + i % 2, "another completer of the step " + std::to_string(i)});
    const auto draw = [](const std::vector<DebugRow>& rows) { return [&rows] { engine::DrawDebugRows(rows); }; };
    const auto openFirst = [] { ImGui::SetNextItemOpen(true); };

    EXPECT_EQ(DrawInImGuiWindow(draw(few)), DrawInImGuiWindow(draw(many)));
    EXPECT_GT(DrawInImGuiWindow(draw(few), openFirst), DrawInImGuiWindow(draw(few)) + 100);
    EXPECT_GT(DrawInImGuiWindow(draw(many), openFirst), DrawInImGuiWindow(draw(few), openFirst) + 200);
    // Leaves at the top and a node at the end are fine too (every node is closed again).
    const std::vector<DebugRow> ragged = {{0, "a"}, {2, "b"}, {0, "c"}, {0, "d"}, {1, "e"}};
    EXPECT_GT(DrawInImGuiWindow(draw(ragged), openFirst), 0);
}

}  // namespace
}  // namespace test
