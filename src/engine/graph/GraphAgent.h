#pragma once
#include <memory>

#include "engine/graph/Blackboard.h"
#include "engine/graph/GraphNode.h"
#include "engine/graph/GraphView.h"
#include "engine/scene/Component.h"

namespace engine {

class BehaviourGraph;

// Runs one behaviour graph for its object, one tick per frame (in its OnUpdate). Per tick the
// deepest running node is updated; when it finishes, the node that started it is woken at once.
// A node that starts running gets its first update on the next tick. Before that, every waiting
// node on the way down may call its running child off (KeepChildRunning: a guard whose condition
// stopped holding); it is then updated instead, in the same tick.
//
// Disable (or deactivating the object) takes effect at once: no further node runs in that tick
// and every running or waiting node gets End. Enable starts the graph again at its root on the
// next tick, with fresh node instances; the blackboard keeps its values.
class GraphAgent : public Component {
public:
    // The graph to run ({"$asset": "graphs/x.json"}).
    BehaviourGraph* graph = nullptr;

    ~GraphAgent() override;

    // Runs a different graph from its root on the next tick; the blackboard is made anew.
    void SetGraph(BehaviourGraph* newGraph);
    // Made from the graph's variables on first use, with self-bound references filled in.
    Blackboard& GetBlackboard();
    void Disable() { SetEnabled(false); }
    // Enables the agent and restarts the graph at its root on the next tick.
    void Enable();
    // The runtime's root node of the current run, or null before the first tick.
    GraphNode* Root() const { return root_.get(); }
    // The root's status: running or waiting while the graph runs, then its result.
    NodeStatus GraphStatus() const { return root_ ? root_->Status() : NodeStatus::Idle; }
    GraphView View() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void Describe(Fields<GraphAgent>& f);

private:
    friend class GraphNode;
    // Starts a node for its parent (GraphNode::StartChild): resets it, calls Start, records the result.
    NodeStatus StartNode(GraphNode& node);
    // Asks a node again without restarting it (GraphNode::AskChild): calls its Start, records the result.
    NodeStatus AskNode(GraphNode& node);
    // Asks a waiting node whether its running child goes on; false ends the child's subtree.
    bool KeepsChild(GraphNode& node, GraphNode& child);
    void Tick();
    void Restart();
    // Ends every running or waiting node, deepest first, each once; a node in the middle of a
    // call is ended when the call returns.
    void StopNodes();
    // Ends a node whose call returned after the agent stopped, when it was left running.
    void EndIfLeftRunning(GraphNode& node, NodeStatus result);
    void EndSubtree(GraphNode& node);
    static void ResetStatuses(GraphNode& node);
    void BuildBlackboard();
    NodeStatus Call(GraphNode& node, bool start);

    std::unique_ptr<GraphNode> root_;
    Blackboard blackboard_;
    const BehaviourGraph* boardGraph_ = nullptr;
    bool boardBuilt_ = false;
    bool restartPending_ = true;
    // Set from a stop until the next restart: nothing may start meanwhile.
    bool stopped_ = false;
    // Counts stops and restarts, so a call can tell the run it belonged to has ended.
    uint64_t run_ = 0;
};

}  // namespace engine
