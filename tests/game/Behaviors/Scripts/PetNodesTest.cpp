/*
 * Puts a dog with a behaviour graph into a small house and checks the pet nodes, the quest message
 * channel and the game's own pet graph. Dog stores a graph in memory and makes a pet that uses it;
 * the test then calls Init, steps the world, and reads node statuses, blackboard variables and the
 * pet's controllers. Some controller settings take effect at Init or at the next meal, so where a
 * test sets them matters. Quest messages reach the event node from outside the graph, through
 * static calls that write into its linked variables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Behaviors/Scripts/StartPetQuestEvent.h"
#include "Scripts/Gameplay/House/WanderingPoints.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/graph/GraphAgent.h"
#include "engine/runtime/World.h"
#include "game/Scripts/Gameplay/Interact/BasicPet/PetWorld.h"
#include "support/MemoryAssets.h"

namespace test {
namespace {

using engine::NodeStatus;
using nlohmann::json;

// Links a node's Pet to the blackboard variable of that name, which Dog binds to the pet itself.
json PetLink() { return {{"Pet", "Pet"}}; }

// A dog in the small house running a graph written for the test, with the variables of the pets' graph.
class PetNodesTest : public ::testing::Test {
public:
    // The name becomes the asset's path ("eat" gives graphs/eat.mem), so each graph within a test
    // needs its own. Init is left to the caller, which may want to set up the controllers first.
    BasicPet* Dog(const std::string& name, const json& root, const json& extraVariables = json::array()) {
        json variables = {{{"name", "Pet"}, {"type", "BasicPet"}, {"bind", "self"}},
                          {{"name", "PetAnimation"}, {"type", "PetAnimation"}, {"bind", "self"}},
                          {{"name", "PetBowl"}, {"type", "PetBowl"}},
                          {{"name", "Quest Pet"}, {"type", "PetType"}, {"value", "None"}},
                          {{"name", "Quest"}, {"type", "PetQuestType"}, {"value", "None"}}};
        for (const auto& v : extraVariables) variables.push_back(v);
        const std::string path = "graphs/" + name + ".mem";
        MemoryAssets::Put(path, {{"type", "BehaviourGraph"}, {"variables", variables}, {"root", root}});
        dog = pets.Pet(PetType::Dog, {0, 0, -3}, path);
        return dog;
    }
    // Speaks of the dog made last, as do Top, Quest and QuestPet, so Dog has to be called before
    // any of them.
    engine::GraphAgent& Graph() { return *dog->behaviorAgent; }
    // The asset's root node (under the runtime's own root).
    engine::GraphNode& Top() { return *Graph().Root()->Children()[0]; }
    void Step(int frames = 1) { pets.house.world.Step(frames); }
    void StepSeconds(double s) { pets.house.world.StepSeconds(s); }
    PetQuestType Quest() { return Graph().GetBlackboard().GetAs<PetQuestType>(Graph().GetBlackboard().Find("Quest")); }
    PetType QuestPet() { return Graph().GetBlackboard().GetAs<PetType>(Graph().GetBlackboard().Find("Quest Pet")); }

    PetWorld pets;
    BasicPet* dog = nullptr;
};

TEST_F(PetNodesTest, EatingRunsWhileTheBowlStaysEmptyAndSucceedsAboutTwoSecondsAfterItIsFilled) {
    Dog("eat", {{"type", "Sequence"},
                {"children", {{{"type", "Wait"}, {"seconds", 0.5}}, {{"type", "PetEatingAction"}, {"links", PetLink()}}}}});
    PetEatingController& eating = *dog->EatingController;
    // Equal bounds leave just one possible rate. This high one is in force at Init; the low one
    // set afterwards counts from the next meal on, which keeps the dog full at the end of the
    // test.
    eating.minHungerRate = eating.maxHungerRate = 1000;
    dog->Init();
    // Hungry within a tenth of a second; the next meal leaves it full for a long while.
    eating.minHungerRate = eating.maxHungerRate = 0.2f;
    // 0.7 seconds outlast the half-second wait, so the eating node begins with a dog that is
    // already hungry.
    StepSeconds(0.7);
    ASSERT_TRUE(eating.IsHungry());
    // Time enough to walk there and then stand at the empty bowl, which keeps the sequence Waiting
    // and does not make it fail.
    StepSeconds(15);
    EXPECT_EQ(Top().Status(), NodeStatus::Waiting);
    // The dog was placed at x = 0, so being near x = 3 means that it has walked to its bowl.
    EXPECT_NEAR(dog->GetTransform().Position().x, 3, 0.4f);
    EXPECT_NEAR(dog->GetTransform().Position().z, -3, 0.4f);
    EXPECT_TRUE(eating.IsHungry());

    pets.dogBowl->Fill();
    // Still waiting 1.8 seconds after the filling and done after 2.2, which puts the end of the
    // meal around two seconds.
    StepSeconds(1.8);
    EXPECT_EQ(Top().Status(), NodeStatus::Waiting);
    StepSeconds(0.4);
    EXPECT_EQ(Top().Status(), NodeStatus::Success);
    EXPECT_FALSE(eating.IsHungry());
    EXPECT_FALSE(pets.dogBowl->IsFilled());
}

TEST_F(PetNodesTest, AnsweringTheCallFailsAtOnceWithoutNeedAndOtherwiseRunsUntilTheTripEnds) {
    Dog("toilet", {{"type", "PetAnswerNatureCallAction"}, {"links", PetLink()}});
    dog->Init();
    PetToiletController& toilet = *dog->ToiletController;
    engine::Content& content = pets.house.world.Runtime().GetContent();
    toilet.peeStainTemplate = content.LoadTemplate("items/PeeStain.json")->GetComponent<Stain>();
    toilet.poopTemplate = content.LoadTemplate("items/Poop.json");
    // Counts afresh at each call, since the trip adds to the scene.
    auto messes = [] { return engine::FindAll<Stain>().size(); };
    Step();
    // Before any meal there is no need, so one tick is enough to fail; the two seconds after it
    // show that no trip was begun all the same.
    EXPECT_EQ(Top().Status(), NodeStatus::Failure);
    StepSeconds(2);
    EXPECT_FALSE(toilet.IsAnsweringNatureCall());
    EXPECT_EQ(messes(), 0u);

    // After a meal with no delay it is needed: the node stops the pet where it is and waits for the trip.
    toilet.minDelay = toilet.maxDelay = 0;
    toilet.minToiletCount = 0;
    toilet.maxToiletCount = 1;
    // The meal turns the settings above into a need, so they must be in place first. With no delay
    // the need is there at once, without a step in between.
    toilet.OnPetEat();
    ASSERT_TRUE(toilet.NeedToilet());
    // The graph ended in Failure above, and Enable starts it again from its root.
    Graph().Enable();
    Step();
    EXPECT_EQ(Top().Status(), NodeStatus::Running);
    EXPECT_TRUE(toilet.IsAnsweringNatureCall());
    // Returns as soon as the condition holds; the assertion catches the case where the limit runs
    // out first.
    ASSERT_TRUE(pets.Until([&] { return Top().Status() == NodeStatus::Success; }, 5));
    EXPECT_EQ(messes(), 1u);
    EXPECT_FALSE(toilet.NeedToilet());
}

// The nodes that finish on their first tick or their first update, and what each leaves behind.
TEST_F(PetNodesTest, TheShortNodesFinishAsTheyShould) {
    // The before function runs between Init and the first step, and check runs after the second.
    // The two statuses are the node's after each step, so a node that finishes on its first tick
    // has the same one twice.
    struct Case {
        std::string name;
        json node;
        std::function<void(PetNodesTest&)> before;
        NodeStatus afterStart;
        NodeStatus afterUpdate;
        std::function<void(PetNodesTest&)> check;
    };
    const auto nothing = [](PetNodesTest&) {};
    const Case cases[] = {
        {"bowl-missing",
         {{"type", "WaitForPetBowlFilledAction"}, {"links", {{"PetBowl", "PetBowl"}}}},
         [](PetNodesTest& t) {
             // The pet puts its own bowl into the variable; here the variable is emptied again.
             EXPECT_EQ(t.Graph().GetBlackboard().Get("PetBowl")->ref.Get(), t.pets.dogBowl);
             // The cast gives Set a PetBowl pointer; a bare nullptr would have a type of its own.
             t.Graph().GetBlackboard().Set("PetBowl", static_cast<PetBowl*>(nullptr));
         },
         NodeStatus::Running, NodeStatus::Failure, nothing},
        {"bowl-empty",
         {{"type", "WaitForPetBowlFilledAction"}, {"links", {{"PetBowl", "PetBowl"}}}},
         [](PetNodesTest& t) { t.Graph().GetBlackboard().Set("PetBowl", t.pets.dogBowl); }, NodeStatus::Running,
         NodeStatus::Running, nothing},
        {"bowl-filled",
         {{"type", "WaitForPetBowlFilledAction"}, {"links", {{"PetBowl", "PetBowl"}}}},
         [](PetNodesTest& t) {
             // The cases share one bowl and none of them empties it again, so the bowl-empty case
             // has to stand before this one.
             t.pets.dogBowl->Fill();
             t.Graph().GetBlackboard().Set("PetBowl", t.pets.dogBowl);
         },
         NodeStatus::Running, NodeStatus::Success, nothing},
        {"no-activity", {{"type", "WaitUntilPetDoneAction"}, {"links", PetLink()}}, nothing, NodeStatus::Running,
         NodeStatus::Success, nothing},
        {"reset-quest",
         {{"type", "ResetPetActiveQuestAction"}, {"links", {{"Quest", "Quest"}}}},
         [](PetNodesTest& t) { t.Graph().GetBlackboard().Set("Quest", PetQuestType::Feed); }, NodeStatus::Running,
         NodeStatus::Success, [](PetNodesTest& t) { EXPECT_EQ(t.Quest(), PetQuestType::None); }},
        {"cancel", {{"type", "PetCancelAction"}, {"links", PetLink()}}, nothing, NodeStatus::Success,
         NodeStatus::Success, nothing},
        {"not-hungry", {{"type", "IsPetHungryCondition"}, {"links", PetLink()}}, nothing, NodeStatus::Failure,
         NodeStatus::Failure, nothing},
        {"no-toilet", {{"type", "IsPetNeedToiletCondition"}, {"links", PetLink()}}, nothing, NodeStatus::Failure,
         NodeStatus::Failure, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dog("short-" + c.name, c.node);
        dog->Init();
        c.before(*this);
        Step();
        EXPECT_EQ(Top().Status(), c.afterStart);
        // Starting the node leaves the quest as it is; the reset comes with the update, so Feed
        // must still be there after one step.
        if (c.name == "reset-quest") {
            EXPECT_EQ(Quest(), PetQuestType::Feed);
        }
        Step();
        EXPECT_EQ(Top().Status(), c.afterUpdate);
        c.check(*this);
        // Removes this dog before the next case builds another, so they do not meet in the house.
        // The dog pointer must not be used again until Dog has set it anew.
        engine::DestroyImmediate(&dog->Object());
    }
}

// The extra keys are merged into the top level of the node, where update overwrites a key that is
// already there; {"timeout", 1} simply adds one.
json QuestNode(const json& links, const json& extra = json::object()) {
    json node = {{"type", "StartPetQuestEventNode"}, {"links", links}, {"child", {{"type", "Wait"}, {"seconds", 0.5}}}};
    node.update(extra);
    return node;
}

TEST_F(PetNodesTest, AQuestMessageGoesIntoTheEventNodesVariablesAndTheGraphGoesOnFromThere) {
    Dog("quest", QuestNode({{"PetType", "Quest Pet"}, {"Quest", "Quest"}}));
    dog->Init();
    // No timeout is given, so three seconds without a message leave the node waiting, with its one
    // listener registered.
    StepSeconds(3);
    EXPECT_EQ(Top().Status(), NodeStatus::Waiting);
    EXPECT_EQ(StartPetQuestEvent::ListenerCount(), 1);

    // The message is delivered within the call: both variables have changed before the world steps
    // again, while the child is checked after that step.
    StartPetQuestEvent::SendEventMessage(PetType::Dog, PetQuestType::Feed);
    EXPECT_EQ(QuestPet(), PetType::Dog);
    EXPECT_EQ(Quest(), PetQuestType::Feed);
    Step();
    // Its child (a half-second wait) runs, and the node finishes with it.
    EXPECT_EQ(Top().Children()[0]->Status(), NodeStatus::Running);
    // The node takes one message. Once it has gone on, its listener is gone, and the Cat message
    // below no longer reaches the variables.
    EXPECT_EQ(StartPetQuestEvent::ListenerCount(), 0);
    StartPetQuestEvent::SendEventMessage(PetType::Cat, PetQuestType::Clean);
    EXPECT_EQ(QuestPet(), PetType::Dog);
    StepSeconds(0.6);
    EXPECT_EQ(Top().Status(), NodeStatus::Success);
}

TEST_F(PetNodesTest, AVariableOfAnotherTypeIsLeftAlone) {
    // Neither link fits: the pet type points at an int, and the quest at a variable for pet types.
    // Both keep their values, 7 and None, yet the message still counts as received, since the
    // child runs afterwards.
    Dog("quest-typed", QuestNode({{"PetType", "Count"}, {"Quest", "Quest Pet"}}),
        json::array({{{"name", "Count"}, {"type", "int"}, {"value", 7}}}));
    dog->Init();
    Step();
    StartPetQuestEvent::SendEventMessage(PetType::Cat, PetQuestType::Clean);
    engine::Blackboard& board = Graph().GetBlackboard();
    EXPECT_EQ(board.GetAs<int>(board.Find("Count")), 7);
    EXPECT_EQ(QuestPet(), PetType::None);
    Step();
    EXPECT_EQ(Top().Children()[0]->Status(), NodeStatus::Running);
}

TEST_F(PetNodesTest, WithATimeoutTheEventNodeFailsWhenNothingComesAndStopsListening) {
    Dog("quest-timeout", QuestNode({{"Quest", "Quest"}}, {{"timeout", 1}}));
    dog->Init();
    // 0.9 seconds are short of the one-second timeout and 1.1 are past it. With a timeout the
    // status is Running meanwhile, where the node without one was Waiting.
    StepSeconds(0.9);
    EXPECT_EQ(Top().Status(), NodeStatus::Running);
    StepSeconds(0.2);
    EXPECT_EQ(Top().Status(), NodeStatus::Failure);
    EXPECT_EQ(StartPetQuestEvent::ListenerCount(), 0);
    EXPECT_EQ(Quest(), PetQuestType::None);
}

TEST_F(PetNodesTest, TheChannelReadsValuesOfOtherTypesAsNoneAndTakesNoEmptyHandler) {
    std::vector<std::pair<PetType, PetQuestType>> heard;
    const int key = StartPetQuestEvent::RegisterListener([&](PetType p, PetQuestType q) { heard.emplace_back(p, q); });
    EXPECT_NE(key, 0);
    // Zero is the answer for a handler that was refused, so no real key may be zero, and a refused
    // handler is not counted.
    EXPECT_EQ(StartPetQuestEvent::RegisterListener({}), 0);
    EXPECT_EQ(StartPetQuestEvent::ListenerCount(), 1);

    // A value carries its type beside its number. This one is a plain int, so its 2 must not be
    // read as the pet or the quest with that number.
    engine::GraphValue number;
    number.type = engine::GraphTraits<int>::Type();
    number.whole = 2;
    engine::GraphValue cat;
    cat.type = engine::GraphTraits<PetType>::Type();
    cat.whole = static_cast<int>(PetType::Cat);
    engine::GraphValue feed;
    feed.type = engine::GraphTraits<PetQuestType>::Type();
    feed.whole = static_cast<int>(PetQuestType::Feed);
    // Each half is judged on its own: a wrong type turns that half into None and leaves the other
    // as sent, and the handler is still called. Four messages therefore give four entries, even
    // where both halves are None.
    StartPetQuestEvent::SendEventMessage(cat, feed);
    StartPetQuestEvent::SendEventMessage(number, feed);
    StartPetQuestEvent::SendEventMessage(cat, number);
    // The pair the wrong way round: each is of the other's type.
    StartPetQuestEvent::SendEventMessage(feed, cat);
    const std::vector<std::pair<PetType, PetQuestType>> expected = {{PetType::Cat, PetQuestType::Feed},
                                                                     {PetType::None, PetQuestType::Feed},
                                                                     {PetType::Cat, PetQuestType::None},
                                                                     {PetType::None, PetQuestType::None}};
    EXPECT_EQ(heard, expected);

    // The handler refers to a local list, so it must not stay registered beyond this test.
    StartPetQuestEvent::UnregisterListener(key);
    StartPetQuestEvent::SendEventMessage(PetType::Dog, PetQuestType::Feed);
    EXPECT_EQ(heard.size(), expected.size());
}

// The game's pet graph on the small house: hungry, the dog leaves its wandering for its bowl,
// waits there while the bowl is empty, eats once it is filled and then wanders on.
TEST_F(PetNodesTest, UnderThePetGraphAHungryDogWaitsAtItsBowlEatsWhenItIsFilledAndWandersOn) {
    auto* points = engine::CreateObject("Dog points")->AddComponent<WanderingPoints>();
    // Both points lie at x = -4, on the other side of the dog's start from its bowl, so x alone
    // tells wandering from a walk to the bowl.
    for (const engine::Vec3& at : {engine::Vec3{-4, 0, -4}, engine::Vec3{-4, 0, -1.5f}}) {
        engine::SceneObject* p = engine::CreateObject("Point");
        p->GetTransform().SetPosition(at);
        points->points.push_back(p);
    }
    pets.registry->DogWanderingPoint = points;
    // Made directly, since Dog would put a graph from memory in place of the game's own.
    dog = pets.Pet(PetType::Dog, {0, 0, -3}, "graphs/pet.json");
    PetEatingController& eating = *dog->EatingController;
    // Slow enough for the dog to be seen wandering while it is still full; hunger must then come
    // within the limit of 25 below.
    eating.minHungerRate = eating.maxHungerRate = 5;
    dog->Init();
    int meals = 0;
    eating.onEat.AddListener(this, [&] { ++meals; });
    // Measures on the floor plane and leaves height out.
    auto near = [&](const engine::Vec3& at, float d) {
        const engine::Vec3 p = dog->GetTransform().Position();
        return std::hypot(p.x - at.x, p.z - at.z) < d;
    };
    const engine::Vec3 bowl = pets.dogBowl->StandTransform().Position();

    // Full, it wanders among its points.
    ASSERT_TRUE(pets.Until([&] { return dog->GetTransform().Position().x < -2; }, 10));
    EXPECT_FALSE(eating.IsHungry());
    ASSERT_TRUE(pets.Until([&] { return eating.IsHungry(); }, 25));
    // Its next meal leaves it full for the rest of the test.
    eating.minHungerRate = eating.maxHungerRate = 0.1f;
    ASSERT_TRUE(pets.Until([&] { return near(bowl, 0.5f); }, 10));
    // Ten seconds more at the empty bowl: the dog neither leaves nor eats, and its hunger stays.
    StepSeconds(10);
    EXPECT_TRUE(near(bowl, 0.5f));
    EXPECT_TRUE(eating.IsHungry());
    EXPECT_EQ(meals, 0);

    pets.dogBowl->Fill();
    StepSeconds(2.2);
    EXPECT_EQ(meals, 1);
    EXPECT_FALSE(eating.IsHungry());
    // Being two units away from the bowl counts as having left it. The last two checks make sure
    // that the graph is still on and that the dog has not strayed off the floor it can walk on.
    ASSERT_TRUE(pets.Until([&] { return !near(bowl, 2); }, 10));
    EXPECT_TRUE(dog->behaviorAgent->Enabled());
    EXPECT_TRUE(NpcWorld::OnNavMesh(dog->GetTransform().Position()));
}

}  // namespace
}  // namespace test
