#pragma once

// The fixed ids of the runtime's own nodes. Graph assets name node types by their short names
// ("Sequence", "Wait": given with each node's registration) or class names; the ids stay readable
// too, for older assets ("node": "sequence"). The game's nodes use 32-digit hex ids, and no game
// id or name may take one of these.
namespace engine::flow_ids {

// The top of every running graph (made by the runtime, never written in an asset).
inline constexpr const char* kRoot = "root";
// Starts its one child again each time it finishes, forever.
inline constexpr const char* kRepeat = "repeat";
// Children in order; fails at the first failure, succeeds after the last.
inline constexpr const char* kSequence = "sequence";
// Children in order; succeeds at the first success, fails after the last.
inline constexpr const char* kSelector = "selector";
// Runs its first child when a bool, int or enum variable holds a value, else its second.
inline constexpr const char* kBranch = "branch";
// Runs its child while a condition holds; fails when it does not.
inline constexpr const char* kGuard = "guard";
// A condition comparing a variable with a value or with another variable.
inline constexpr const char* kCompare = "compare";
// Waits a number of seconds of game time, fixed or drawn from a range.
inline constexpr const char* kWait = "wait";
// Sends a graph event with up to two values.
inline constexpr const char* kSendEvent = "send-event";
// Waits for a graph event, stores its values and goes on with its child.
inline constexpr const char* kOnEvent = "on-event";

}  // namespace engine::flow_ids
