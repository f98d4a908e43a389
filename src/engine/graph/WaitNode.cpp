/*
 * Start fixes an end time on the game clock and Update compares the clock with it, so the length
 * of single ticks does not matter.
 */
#include "engine/graph/WaitNode.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graph/NodeRegistry.h"

namespace engine {

namespace {
// Game time is a sum of float deltas; a wait that is due to within this is over.
constexpr double kSlack = 1e-6;
}  // namespace

NodeStatus WaitNode::Start() {
    const float duration = range ? Random::Global().Range(range->x, range->y) : seconds;
    until_ = Time::GameTime() + duration;
    return NodeStatus::Running;
}

NodeStatus WaitNode::Update() {
    // With until_ at 2.0, a clock at 1.9999995 already ends the wait; without the slack, rounding
    // could cost one more tick.
    return Time::GameTime() + kSlack >= until_ ? NodeStatus::Success : NodeStatus::Running;
}

std::string WaitNode::Verify(const BehaviourGraph&) const {
    // Checked even when a range is set and Start ignores "seconds".
    if (seconds < 0) return "\"seconds\" cannot be negative";
    if (range && (range->x < 0 || range->y < range->x)) return "\"range\" is [min, max] with 0 <= min <= max";
    return {};
}

void WaitNode::Describe(Fields<WaitNode>& f) { f("seconds", &WaitNode::seconds)("range", &WaitNode::range); }

ENGINE_REGISTER_NODE(WaitNode, {.id = flow_ids::kWait,
                                .name = "Wait",
                                .displayName = "Wait",
                                .story = "Wait a while",
                                .category = "Flow",
                                .description = "Waits in game time, a fixed time or one from a range"});

}  // namespace engine
