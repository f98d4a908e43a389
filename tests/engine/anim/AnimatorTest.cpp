/*
 * Checks how animator controllers choose states, how clip events reach components, and how errors
 * in the content are reported. Most tests write a controller as JSON into a temporary content
 * folder, build a body with an Animator and a listener, set parameters and then step the world,
 * since a transition is taken during a step and not in the setter. A step is 0.02 s of game time,
 * and the step counts are chosen against the clip lengths and fade durations in that JSON. The
 * last two tests need no controller: they call the event search and the event dispatch directly.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

using namespace engine;

// Receives the events of the test clips, as a character's event listener would.
class TestPickListener : public Component {
public:
    int picks = 0;
    // Stays negative until the first pick, so it cannot pass for a game time.
    double pickedAt = -1;
    std::vector<int> harvests;
    void PickCurrentItem() {
        ++picks;
        pickedAt = Time::GameTime();
    }
    void Harvest(int index) { harvests.push_back(index); }
    // Clip events name their function as text, and these names are what that text has to match.
    // Harvest takes the event's intParameter as its argument.
    static void Describe(Fields<TestPickListener>& f) {
        f.Method("PickCurrentItem", &TestPickListener::PickCurrentItem).Method("Harvest", &TestPickListener::Harvest);
    }
};
// Lets MakeBody name this component as a type in its JSON.
ENGINE_REGISTER(TestPickListener);

namespace {

// The order of Idle's transitions matters: when several have their conditions met, the earlier one
// is taken, so the hold states come before Walk. Pick has no condition and leaves at the end of
// its clip. HoldSmall and HoldBig have no way out, so a body that gets there stays. The one
// parameter with a default, MoveIndex, steers no transition and only shows what a reset restores.
const char* kPlayerAnim = R"({"assets": {
  "idle": {"type": "AnimationClip", "length": 1, "loop": true},
  "walk": {"type": "AnimationClip", "length": 0.8, "loop": true},
  "pick": {"type": "AnimationClip", "length": 0.5,
           "events": [{"time": 0.3, "function": "PickCurrentItem"}, {"time": 0.4, "function": "Harvest", "intParameter": 3}]},
  "controller": {"type": "AnimatorController",
    "parameters": [{"name": "PickRightHand", "type": "Trigger"}, {"name": "IsMoving", "type": "Bool"},
                   {"name": "HandPickIndex", "type": "Int"}, {"name": "MoveIndex", "type": "Float", "default": 0.5}],
    "layers": [{"name": "Base", "states": [
      {"name": "Idle", "clip": {"$asset": "#idle"}, "transitions": [
        {"to": "Pick", "duration": 0, "conditions": [{"parameter": "PickRightHand", "mode": "If"}]},
        {"to": "HoldSmall", "duration": 0, "conditions": [{"parameter": "HandPickIndex", "mode": "Equals", "threshold": 1}]},
        {"to": "HoldBig", "duration": 0, "conditions": [{"parameter": "HandPickIndex", "mode": "Greater", "threshold": 1}]},
        {"to": "Walk", "duration": 0.1, "conditions": [{"parameter": "IsMoving", "mode": "If"}]}]},
      {"name": "Pick", "clip": {"$asset": "#pick"}, "transitions": [{"to": "Idle", "hasExitTime": true, "duration": 0}]},
      {"name": "Walk", "clip": {"$asset": "#walk"}, "transitions": [
        {"to": "Idle", "duration": 0.1, "conditions": [{"parameter": "IsMoving", "mode": "IfNot"}]}]},
      {"name": "HoldSmall"},
      {"name": "HoldBig"}
    ]}]}
}})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        dir.Write("anim/player.json", kPlayerAnim);
        world = std::make_unique<test::TestWorld>(test::TestWorld::Options{.contentDir = dir.Path()});
    }

    // Builds a body with the animator and the listener side by side on one object. The nested
    // braces count: nlohmann makes an object of a list of pairs that start with a string, and an
    // array of other lists, so each component needs its own pair of braces inside the list.
    Animator* MakeBody(bool keepState = false) {
        SceneObject* body = world->Build(nlohmann::json{{"name", "Body"},
                                                        {"components",
                                                         {{{"type", "Animator"},
                                                           {"controller", {{"$asset", "anim/player.json#controller"}}},
                                                           {"keepStateOnDisable", keepState}},
                                                          {{"type", "TestPickListener"}}}}});
        return body->GetComponent<Animator>();
    }

    bool InState(const Animator& a, const char* name) { return a.GetCurrentStateInfo().IsName(name); }

    // Declared before the world, so it is destroyed after it and the content folder outlives its
    // user.
    test::TempDir dir;
    std::unique_ptr<test::TestWorld> world;
};

TEST_F(AnimatorTest, TriggerPlaysPickFiresItsEventOnceAtItsTimeThenReturnsToIdle) {
    Animator* a = MakeBody();
    auto* listener = a->GetComponent<TestPickListener>();
    world->Step();
    ASSERT_TRUE(InState(*a, "Idle"));

    EXPECT_TRUE(a->SetTrigger("PickRightHand"));
    world->Step();
    ASSERT_TRUE(InState(*a, "Pick"));
    EXPECT_FALSE(a->GetBool("PickRightHand"));  // used up by the transition
    const double pickStart = Time::GameTime();

    // 22 steps are 0.44 s: past the events at 0.3 s and 0.4 s, but short of the clip's end at 0.5
    // s.
    world->Step(22);
    EXPECT_EQ(listener->picks, 1);
    EXPECT_GE(listener->pickedAt, pickStart + 0.3 - 1e-6);
    // An event fires in the first frame that reaches its time, so it may come up to one step late.
    EXPECT_LE(listener->pickedAt, pickStart + 0.3 + 0.02 + 1e-6);
    EXPECT_EQ(listener->harvests, std::vector<int>{3});

    // Now 0.54 s in, past the exit time.
    world->Step(5);
    EXPECT_TRUE(InState(*a, "Idle"));
    world->Step(100);
    EXPECT_EQ(listener->picks, 1);
}

TEST_F(AnimatorTest, BoolAndIntConditionsChooseTheTransition) {
    struct Case {
        int handPickIndex;
        bool moving;
        const char* expected;
    };
    // With index 2, Equals 1 fails and Greater 1 holds. In the last case both HoldSmall and Walk
    // are allowed, and the earlier transition wins.
    const Case cases[] = {
        {0, false, "Idle"}, {1, false, "HoldSmall"}, {2, false, "HoldBig"}, {0, true, "Walk"}, {1, true, "HoldSmall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.handPickIndex) + (c.moving ? " moving" : " still"));
        Animator* a = MakeBody();
        world->Step();
        a->SetInt("HandPickIndex", c.handPickIndex);
        a->SetBool("IsMoving", c.moving);
        world->Step(10);  // past the walk cross-fade
        EXPECT_TRUE(InState(*a, c.expected));
        // Removes the whole object, so the next case starts with a fresh body.
        Destroy(&a->Object());
    }
}

TEST_F(AnimatorTest, KeepStateWhileDisabledResumesTheStateAndOtherwiseStartsOver) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keep" : "reset");
        Animator* a = MakeBody(keep);
        a->SetBool("IsMoving", true);
        a->SetFloat("MoveIndex", 1);
        // 0.4 s covers the 0.1 s fade and stays within the first 0.8 s loop of the walk.
        world->Step(20);
        ASSERT_TRUE(InState(*a, "Walk"));
        const float walked = a->GetCurrentStateInfo().normalizedTime;

        a->SetEnabled(false);
        world->Step(5);
        a->SetEnabled(true);
        world->Step();

        // Without keeping, IsMoving is false again too; otherwise Idle would lead straight back to
        // Walk.
        EXPECT_EQ(InState(*a, "Walk"), keep);
        EXPECT_EQ(a->GetBool("IsMoving"), keep);
        EXPECT_FLOAT_EQ(a->GetFloat("MoveIndex"), keep ? 1.0f : 0.5f);
        if (keep) {
            // Only the one step after enabling counts: 0.02 / 0.8 is 0.025 of the loop. Had the
            // five disabled steps counted, it would be 0.15.
            EXPECT_NEAR(a->GetCurrentStateInfo().normalizedTime, walked + 0.02f / 0.8f, 1e-4);
        }
        Destroy(&a->Object());
    }
}

TEST_F(AnimatorTest, CrossFadeRunsBothStatesForItsDuration) {
    Animator* a = MakeBody();
    a->SetBool("IsMoving", true);
    world->Step();
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_TRUE(a->GetNextStateInfo().IsName("Walk"));
    // The fade lasts 0.1 s, which is five steps; until it ends, Walk is the next state and not yet
    // the current one.
    world->Step(5);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(InState(*a, "Walk"));
}

TEST_F(AnimatorTest, MissingParametersReadAsDefaultsAndSettersSayNo) {
    Animator* a = MakeBody();
    EXPECT_FALSE(a->SetBool("NoSuchThing", true));
    EXPECT_FALSE(a->SetInt("IsMoving", 1));  // wrong type
    EXPECT_EQ(a->GetInt("NoSuchThing"), 0);
    EXPECT_TRUE(a->HasParameter(Animator::StringToHash("HandPickIndex")));
    EXPECT_EQ(Animator::StringToHash("IsMoving"), HashName("IsMoving"));
}

TEST_F(AnimatorTest, BrokenControllersNameTheFileAndPath) {
    struct Case {
        const char* body;
        const char* where;
    };
    // In turn: a transition to a state that does not exist, an ordering comparison on a Bool, and
    // a repeated state name, which is blamed on the second state and so has index 1.
    const Case cases[] = {
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]}]})",
         "/assets/c/layers/0/states/0/transitions/0/to"},
        {R"({"parameters": [{"name": "Go", "type": "Bool"}],
             "layers": [{"states": [{"name": "A", "transitions": [
               {"to": "A", "conditions": [{"parameter": "Go", "mode": "Greater"}]}]}]}]})",
         "/assets/c/layers/0/states/0/transitions/0/conditions/0/mode"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "/assets/c/layers/0/states/1/name"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string file = "bad" + std::to_string(n++) + ".json";
        auto body = nlohmann::json::parse(c.body);
        body["type"] = "AnimatorController";
        dir.Write(file, nlohmann::json{{"assets", {{"c", body}}}}.dump());
        try {
            world->Runtime().GetContent().LoadAsset(file + "#c");
            // Reached only when the load throws nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error for " << file;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(file + ": " + c.where), std::string::npos) << e.what();
        }
    }
}

TEST(AnimationClipTest, EventsBetweenWalksLoopsAndStopsAtTheEndOfOneShots) {
    AnimationClip clip;
    clip.length = 1;
    clip.events = {{0.0f, "Start"}, {0.5f, "Mid"}};
    // Joins the names in the order they are reported, so a wrong order or a repeat shows in the
    // text.
    const auto names = [&](double from, double to, bool includeFrom) {
        std::string out;
        clip.EventsBetween(from, to, includeFrom, [&](const AnimationEvent& e) { out += e.function + " "; });
        return out;
    };
    EXPECT_EQ(names(0, 0.02, true), "Start ");
    EXPECT_EQ(names(0.02, 0.5, false), "Mid ");
    // The start is left out unless asked for, so of two frames that meet at 0.5 only the earlier
    // one fires Mid.
    EXPECT_EQ(names(0.5, 0.52, false), "");
    EXPECT_EQ(names(0.9, 3.0, false), "");  // a one-shot ends at its length
    clip.loop = true;
    // Times run on over the loops: 1.0 is Start of the second round and 1.5 its Mid.
    EXPECT_EQ(names(0.9, 1.6, false), "Start Mid ");
    EXPECT_EQ(names(0.9, 2.9, false), "Start Mid Start Mid ");
    EXPECT_EQ(names(0.9, 3.0, false), "Start Mid Start Mid Start ");  // the end is included
}

TEST(AnimationEventTest, AnEventWithoutAReceiverIsLoggedAsAWarning) {
    test::TestWorld world;
    LogCapture log;
    SceneObject* obj = CreateObject("Lonely");
    // An event that nobody receives is no error: the call returns 0 and leaves a warning with the
    // function's name.
    EXPECT_EQ(DispatchAnimationEvent(*obj, {0.1f, "Nobody"}), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Nobody'"));
}

}  // namespace
