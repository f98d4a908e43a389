/*
 * Checks that QuestStepWiring finds, for the steps of a level's quests, the scene components that
 * can complete them, and that it reports a step nothing completes. The fixture writes a small
 * content file, builds a room whose objects refer to those steps, and loads the level container.
 * One test then reads the wiring as text, and another reads it through the inspector rows of
 * LevelManager and of a QuestItem. The last test leaves the fixture aside and runs the same check
 * on the game's content. The scene has to be in place before StepsOf is called, because the
 * completers come from its objects.
 */
#include "Scripts/Quests/QuestStepWiring.h"

#include <gtest/gtest.h>

#include <iostream>

#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/QuestItem.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelGroupContainer.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/runtime/DebugViews.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

using nlohmann::json;

// One level with one quest of four steps: A done at a spot, B at the pick of a toy, C at a spot
// whose events reach no Done (a content slip), D by a component in its own code.
const char* kContent = R"({"assets": {
    "toy": {"type": "PickableItemConfig", "itemId": "toy_car"},
    "A": {"type": "QuestStepConfig"}, "B": {"type": "QuestStepConfig"},
    "C": {"type": "QuestStepConfig"}, "D": {"type": "QuestStepConfig"},
    "tidy": {"type": "QuestConfig", "MoneyReward": 30, "steps": [
        {"stepConfig": {"$asset": "#A"}}, {"stepConfig": {"$asset": "#B"}},
        {"stepConfig": {"$asset": "#C"}}, {"stepConfig": {"$asset": "#D"}}]},
    "q": {"type": "LevelQuestConfig", "levelQuestId": 1, "mainQuest": {"$asset": "#tidy"}},
    "L": {"type": "LevelConfig", "quests": [{"$asset": "#q"}]},
    "group": {"type": "LevelConfigGroup", "levels": [{"$asset": "#L"}]},
    "container": {"type": "LevelGroupContainer", "androidLevelGroups": [{"$asset": "#group"}],
                  "iosLevelGroups": [{"$asset": "#group"}]}
}})";

// Builds a scene object with a single QuestItem. The id and the name are the same text, so a
// "$ref" and FindObject can both use it. With needsToy the item also gets a requiredItem, which
// shows up as ", carrying toy_car" in the completer's text.
json Spot(const std::string& id, const std::string& step, json onInteract, bool needsToy = false) {
    json spot = {
        {"type", "QuestItem"}, {"step", {{"$asset", "c.json#" + step}}}, {"onInteract", std::move(onInteract)}};
    if (needsToy) spot["requiredItem"] = {{"$asset", "c.json#toy"}};
    // json::array keeps the components a list even with one entry, so the fixture can push a
    // second component onto it.
    return {{"id", id}, {"name", id}, {"components", json::array({spot})}};
}
// One entry of an event's call list. The target is either a step asset, from StepRef, or a "$ref"
// to a component in the scene.
json Call(json target, const std::string& method) { return {{"target", std::move(target)}, {"method", method}}; }
json StepRef(const std::string& step) { return {{"$asset", "c.json#" + step}}; }

class QuestStepWiringTest : public ::testing::Test {
protected:
    QuestStepWiringTest() {
        // The file goes to disk first, because the world takes this directory as its content and
        // the scene's "c.json#..." references are resolved from it.
        dir.Write("c.json", kContent);
        world = std::make_unique<test::TestWorld>(test::TestWorld::Options{.contentDir = dir.Path()});
        world->Scene();
        json pick = Spot("Toy pick step", "B", json::array({Call(StepRef("B"), "Done")}));
        // B gets a second road on the same object: the pick calls TryDone on the QuestItem, whose
        // onInteract then calls Done on B. That is why B lists two completers and not one.
        pick["components"].push_back(
            {{"type", "PickItemListener"},
             {"pickableItemConfig", {{"$asset", "c.json#toy"}}},
             {"onPicked", json::array({Call({{"$ref", "Toy pick step/QuestItem"}}, "TryDone")})}});
        // The box's spot resets its step instead of finishing it, and a listener reaches it only
        // through a method that raises nothing.
        json box = Spot("Toy box", "C", json::array({Call(StepRef("C"), "ResetStep")}));
        // D is held in a plain field and no event call names it, so its completer can only be
        // given as the component itself, "(in its code)".
        json bye = {{"name", "Bye spot"},
                    {"components", {{{"type", "SayByeTriggerPoint"}, {"wavingStep", StepRef("D")}}}}};
        // The stray listener calls TryDone on the Toy box, but the only call in that onInteract is
        // ResetStep, so the road ends without a Done and C keeps an empty list.
        world->Build(json{{"name", "Room"},
                          {"children",
                           {Spot("Sink", "A", json::array({Call(StepRef("A"), "Done")}), true),
                            pick,
                            box,
                            bye,
                            {{"name", "Stray listener"},
                             {"components",
                              {{{"type", "PickItemListener"},
                                {"onPicked", json::array({Call({{"$ref", "Toy box/QuestItem"}}, "TryDone")})}}}}}}}});
        container = world->Runtime().GetContent().Load<LevelGroupContainer>("c.json#container");
    }

    // Before the world, so they outlive it.
    GameConfig game;
    GameplayConfig gameplay;
    ExtraFeatureConfig extra;
    test::TempDir dir;
    // A pointer, because the world can only be made in the constructor's body, after c.json has
    // been written.
    std::unique_ptr<test::TestWorld> world;
    LevelGroupContainer* container = nullptr;
};

TEST_F(QuestStepWiringTest, EveryStepListsWhatCompletesItAndAStepNothingCompletesFailsTheCheck) {
    ASSERT_NE(container, nullptr);
    const std::vector<LevelConfig*> levels = container->AllLevels();
    ASSERT_EQ(levels.size(), 1u);  // both lists hold the one group
    const QuestStepWiring wiring;
    const std::vector<LevelStepWiring> steps = wiring.StepsOf(levels);
    // The steps come in the quest's order, so indexes 0 to 3 are A to D. A wrong count stops the
    // test here, before anything is indexed.
    ASSERT_EQ(steps.size(), 4u);
    // Comparing whole lists of texts also checks the number of completers and their order.
    const auto texts = [](const LevelStepWiring& s) {
        std::vector<std::string> out;
        for (const StepCompleter& c : s.completers) out.push_back(c.Text());
        return out;
    };
    EXPECT_EQ(steps[0].Name(), "L / tidy / A");
    EXPECT_EQ(texts(steps[0]), std::vector<std::string>{"Sink: QuestItem.onInteract -> Done, carrying toy_car"});
    // The second text spells out the whole chain from the pick to Done, and its ending comes from
    // the listener's pickableItemConfig, whose itemId is toy_car.
    EXPECT_EQ(texts(steps[1]),
              (std::vector<std::string>{
                  "Toy pick step: QuestItem.onInteract -> Done",
                  "Toy pick step: PickItemListener.onPicked -> QuestItem.TryDone -> QuestItem.onInteract -> Done, "
                  "picking toy_car"}));
    EXPECT_EQ(texts(steps[2]), std::vector<std::string>{});
    EXPECT_EQ(texts(steps[3]), std::vector<std::string>{"Bye spot: SayByeTriggerPoint (in its code)"});
    EXPECT_EQ(QuestStepWiring::Uncompletable(steps), std::vector<std::string>{"L / tidy / C: nothing completes it"});

    // Wired up, the check passes.
    engine::SceneObject* box = engine::FindObject("Toy box");
    ASSERT_NE(box, nullptr);
    auto& calls = box->GetComponent<QuestItem>()->onInteract.calls;
    // The call keeps its target, step C, and only its method changes from ResetStep to Done. It
    // holds the registry's method entry, not a name, hence the lookup.
    calls[0].method = engine::TypeRegistry::Instance().Of<QuestStepConfig>()->FindMethod("Done");
    EXPECT_EQ(QuestStepWiring::Uncompletable(QuestStepWiring().StepsOf(levels)), std::vector<std::string>{});
}

// In the inspector, the level in play lists its quests with their rewards and, under each step,
// what completes it; a quest spot shows its own step.
TEST_F(QuestStepWiringTest, TheInspectorShowsWhatCompletesEachStepOfTheLevelInPlay) {
    PushNotificationManager::SetApplicationIsQuitting(true);  // no notification saves here
    game.levelGroupContainer = container;
    game.gameplayConfig = &gameplay;
    game.extraFeatureConfig = &extra;
    // Set before LevelManager's Init, because the level in play comes out of this container.
    ConfigManager::Instance()->gameCfg = &game;
    engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
    GameManager::Instance();
    LevelManager* levels = LevelManager::Instance();
    levels->Init();
    world->Step(2);
    ASSERT_NE(levels->CurrentLevelConfig(), nullptr);

    std::vector<std::string> lines;
    // Two spaces for each depth: the level is at 0, its quest at 1, a step at 2 and a completer at
    // 3, which gives six spaces.
    for (const engine::DebugRow& row : engine::DebugViews::Rows(*levels))
        lines.push_back(std::string(static_cast<size_t>(row.depth) * 2, ' ') + row.text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "level L",
                         "  quest tidy: 30 money",
                         "    step A",
                         "      Sink: QuestItem.onInteract -> Done, carrying toy_car",
                         "    step B",
                         "      Toy pick step: QuestItem.onInteract -> Done",
                         "      Toy pick step: PickItemListener.onPicked -> QuestItem.TryDone -> "
                         "QuestItem.onInteract -> Done, picking toy_car",
                         "    step C",
                         "      nothing completes it",
                         "    step D",
                         "      Bye spot: SayByeTriggerPoint (in its code)",
                     }));

    // This runs the Sink's onInteract, which calls Done on A. The rows are then fetched anew, and
    // index 2 is A's row, after the level and the quest.
    engine::FindObject("Sink")->GetComponent<QuestItem>()->TryDone();
    EXPECT_EQ(engine::DebugViews::Rows(*levels)[2].text, "step A (done)");
    const std::vector<engine::DebugRow> spot =
        engine::DebugViews::Rows(*engine::FindObject("Toy box")->GetComponent<QuestItem>());
    ASSERT_EQ(spot.size(), 2u);
    EXPECT_EQ(spot[0].text, "step C");
    EXPECT_EQ(spot[1].text, "nothing completes it");
}

// The game's content: every quest step of every level has something in the gameplay scene (with
// the level's characters in it) that completes it. The listing is printed for the record.
TEST(QuestStepWiringContentTest, EveryStepOfEveryLevelCanBeCompleted) {
    test::TestWorld world({.contentDir = HEARTH_CONTENT_DIR});
    EventGlobalManager::Instance();
    world.Runtime().Scenes().LoadScene("scenes/Gameplay.json");
    world.Step();
    auto* container = world.Runtime().GetContent().Load<LevelGroupContainer>("config/levels.json#levelGroupContainer");
    ASSERT_NE(container, nullptr);
    const std::vector<LevelConfig*> levels = container->AllLevels();
    ASSERT_FALSE(levels.empty());
    int steps = 0;
    for (LevelConfig* level : levels) {
        // The level's characters come in as the played level makes them.
        LevelManager::Instance()->onLevelLoaded.Invoke(level);
        world.Step();
        // Read level by level, while the characters of this level have just come in. Reading every
        // level up front would miss those that arrive with a later one.
        const std::vector<LevelStepWiring> wired = QuestStepWiring().StepsOf({level});
        for (const LevelStepWiring& s : wired) {
            ++steps;
            std::cout << "[wiring] " << s.Name() << "\n";
            for (const StepCompleter& c : s.completers) std::cout << "[wiring]     " << c.Text() << "\n";
        }
        // An EXPECT, so one level with a gap doesn't keep the following levels from being checked
        // and printed.
        EXPECT_EQ(QuestStepWiring::Uncompletable(wired), std::vector<std::string>{});
    }
    // A level without steps passes the loop with an empty list, so this floor keeps the test from
    // succeeding on nothing.
    EXPECT_GE(steps, 10);

    // The first level's road from the milk bottle to the step, and from the toy car's pick.
    const std::vector<LevelStepWiring> first = QuestStepWiring().StepsOf({levels[0]});
    // A step name that isn't in the first level gives an empty list, so both checks below fail if
    // the step is renamed.
    const auto completersOf = [&](const std::string& step) {
        std::vector<std::string> out;
        for (const LevelStepWiring& s : first) {
            if (s.step->name != step) continue;
            for (const StepCompleter& c : s.completers) out.push_back(c.Text());
        }
        return out;
    };
    EXPECT_EQ(completersOf("wash_milk_bottle"),
              std::vector<std::string>{"Sink: QuestItem.onInteract -> Done, carrying milk_bottle"});
    const std::vector<std::string> pick = completersOf("pick_up_toy_car");
    // Only this road has to be among the completers; others may exist. The milk bottle's list
    // above must match exactly.
    EXPECT_NE(std::find(pick.begin(), pick.end(),
                        "Toy car pick step: PickItemListener.onPicked -> QuestItem.TryDone -> QuestItem.onInteract -> "
                        "Done, picking toy_car"),
              pick.end());
}

}  // namespace
