#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace engine {

class BehaviourGraph;
class Blackboard;
class GraphAgent;
class LinkBase;
class SceneObject;
struct NodeType;

// Idle: not run since the graph (re)started. Waiting: suspended until a child it started finishes
// (or, for event nodes, until woken); a waiting node is not updated.
ENGINE_ENUM(NodeStatus, int, Idle, Running, Success, Failure, Waiting)

// One node of a running graph. Actions override Start (default: running, so a node with only an
// Update takes at least one tick), Update (called on later ticks while running) and End (called
// once when a running or waiting node is stopped early, or when the agent stops). Composites start
// their children with StartChild and are woken with an Update when the child finishes; one that
// watches its running child (a guard re-asking its condition) overrides KeepChildRunning.
// Instances belong to one agent and are made afresh each time its graph restarts.
class GraphNode : public Object {
public:
    GraphNode() = default;
    ~GraphNode() override;

    virtual NodeStatus Start() { return NodeStatus::Running; }
    virtual NodeStatus Update() { return NodeStatus::Success; }
    virtual void End() {}
    // Asked on every tick while the node waits on a running child, before anything below it runs:
    // false calls the child off (its running nodes get End) and updates this node in the same
    // tick, so it decides what follows. Nodes nearer the root are asked first.
    virtual bool KeepChildRunning() { return true; }
    // Checks beyond link types, once at load on a prototype; a message means the graph is broken.
    virtual std::string Verify(const BehaviourGraph& /*graph*/) const { return {}; }

    NodeStatus Status() const { return status_; }
    GraphAgent* Agent() const { return agent_; }
    // The agent's object.
    SceneObject* Self() const;
    Blackboard* Board() const;
    const NodeType* NodeTypeInfo() const { return type_; }
    // The name given in the graph, else the type's display name.
    const std::string& Label() const { return label_; }
    GraphNode* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GraphNode>>& Children() const { return children_; }
    const std::vector<LinkBase*>& Links() const { return links_; }
    // The link of that name, or null.
    LinkBase* FindLink(const std::string& name) const;

    static bool Finished(NodeStatus s) { return s == NodeStatus::Success || s == NodeStatus::Failure; }

protected:
    // Starts child `index` and returns what its start returned. When the agent has been stopped
    // during this tick nothing starts and the result is failure.
    NodeStatus StartChild(size_t index);
    NodeStatus ChildStatus(size_t index) const;
    // Asks child `index` (a condition) again without making it the running child: its start's
    // result. Failure when the agent has been stopped during this tick.
    NodeStatus AskChild(size_t index);
    // A composite's answer after starting a child: running when the child finished at once (read
    // its status on the next update), waiting while it runs.
    static NodeStatus Settle(NodeStatus child) { return Finished(child) ? NodeStatus::Running : NodeStatus::Waiting; }
    // Resumes a waiting node that started no child (an event arrived): it is updated next tick.
    void Wake() { woken_ = true; }

private:
    friend class LinkBase;
    friend class GraphAgent;
    friend class BehaviourGraph;

    GraphAgent* agent_ = nullptr;
    GraphNode* parent_ = nullptr;
    const NodeType* type_ = nullptr;
    std::string label_;
    std::vector<std::unique_ptr<GraphNode>> children_;
    std::vector<LinkBase*> links_;
    NodeStatus status_ = NodeStatus::Idle;
    int activeChild_ = -1;
    bool woken_ = false;
    bool inCall_ = false;
};

}  // namespace engine
