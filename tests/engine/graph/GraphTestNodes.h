#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/graph/ConditionNode.h"
#include "engine/graph/GraphAgent.h"
#include "engine/graph/GraphLink.h"
#include "engine/scene/Component.h"

namespace test {

// What the scripted nodes did, in order ("A start", "A update", "A end").
std::vector<std::string>& GraphTrace();
// The trace since the last call.
std::vector<std::string> TakeTrace();

// A leaf that plays a script: its start returns `startResult` when set, else running; then it
// runs for `updates` updates (-1: forever) and returns `result`. With `switchOffOnEnd` its End
// switches its agent off, as a character's own clean-up may.
class ScriptedLeaf : public engine::GraphNode {
public:
    std::string tag;
    int updates = 0;
    engine::NodeStatus result = engine::NodeStatus::Success;
    std::optional<engine::NodeStatus> startResult;
    bool switchOffOnEnd = false;

    engine::NodeStatus Start() override;
    engine::NodeStatus Update() override;
    void End() override;
    static void Describe(engine::Fields<ScriptedLeaf>& f);

private:
    int done_ = 0;
};

// A composite that runs every child whatever it returns, written as the game writes its own
// flow nodes on this API (m_CurrentChild in the game's terms).
class ContinueLike : public engine::GraphNode {
public:
    engine::NodeStatus Start() override;
    engine::NodeStatus Update() override;
    void End() override;

private:
    size_t current_ = 0;
};

// True while the bool link "Flag" is.
class FlagCondition : public engine::ConditionNode {
public:
    engine::Link<bool> flag{this, "Flag"};
    bool Check() override;
};

// Holds while "Flag" is true; asked while it is false, it switches its agent off first.
class SwitchingCondition : public engine::ConditionNode {
public:
    engine::Link<bool> flag{this, "Flag"};
    bool Check() override;
};

// A character that switches its own graph off when it chooses an activity.
class TestNpc : public engine::Component {
public:
    int chosen = 0;
    void ChooseActivity();
};

// A particular character, for links and variables that name the base type.
class TestSister : public TestNpc {};

// A set of places to wander to.
class TestWanderingPoints : public engine::Component {
public:
    std::vector<engine::Vec3> points;
    engine::Vec3 GetRandomPoint() const { return points.empty() ? engine::Vec3{} : points.front(); }
    static void Describe(engine::Fields<TestWanderingPoints>& f);
};

// Like the game's choose-activity node: its start makes the character choose, which disables
// the graph; it returns running (the update never comes).
class TestChooseActivityAction : public engine::GraphNode {
public:
    engine::Link<TestNpc> npc{this, "NPC"};
    engine::NodeStatus Start() override;
};

// Like the game's wandering-point node: writes a point of the set into "Position".
class TestRandomPointAction : public engine::GraphNode {
public:
    engine::Link<TestWanderingPoints> points{this, "WanderingPoints"};
    engine::Link<engine::Vec3> position{this, "Position"};
    engine::NodeStatus Start() override;
};

// A condition that makes its character choose an activity (disabling the graph) and holds.
class ChoosingCondition : public engine::ConditionNode {
public:
    engine::Link<TestNpc> npc{this, "NPC"};
    bool Check() override;
};

}  // namespace test
