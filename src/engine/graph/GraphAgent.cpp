#include "engine/graph/GraphAgent.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/graph/BehaviourGraph.h"
#include "engine/graph/RootNode.h"

namespace engine {

namespace {
bool Active(NodeStatus s) { return s == NodeStatus::Running || s == NodeStatus::Waiting; }

}  // namespace

GraphAgent::~GraphAgent() = default;

void GraphAgent::ResetStatuses(GraphNode& node) {
    node.status_ = NodeStatus::Idle;
    node.activeChild_ = -1;
    node.woken_ = false;
    for (auto& child : node.children_) ResetStatuses(*child);
}

void GraphAgent::SetGraph(BehaviourGraph* newGraph) {
    if (root_) StopNodes();
    graph = newGraph;
    boardBuilt_ = false;
    restartPending_ = true;
}

Blackboard& GraphAgent::GetBlackboard() {
    if (!boardBuilt_ || boardGraph_ != graph) BuildBlackboard();
    return blackboard_;
}

void GraphAgent::BuildBlackboard() {
    blackboard_.Clear();
    boardGraph_ = graph;
    boardBuilt_ = true;
    if (!graph) return;
    for (const auto& decl : graph->variables) {
        const int index = blackboard_.Add(decl.name, decl.type);
        blackboard_.SetValue(index, decl.initial);
        if (!decl.bindSelf) continue;
        GraphValue self = decl.initial;
        if (decl.type.objectType == std::type_index(typeid(SceneObject))) {
            self.ref.Reset(&Object());
        } else {
            for (const auto& c : Object().Components()) {
                if (decl.type.Holds(c.get())) {
                    self.ref.Reset(c.get());
                    break;
                }
            }
        }
        if (!self.ref)
            Log::Warning("GraphAgent: '" + Object().name + "' has no " + decl.type.name + " for '" + decl.name + "'");
        blackboard_.SetValue(index, self);
    }
}

void GraphAgent::Enable() {
    if (Enabled()) {
        // Already on: the current run ends now and the graph starts over on the next tick.
        StopNodes();
        restartPending_ = true;
        return;
    }
    SetEnabled(true);
}

void GraphAgent::OnCreate() {
    // The first agent on the object is the one that runs.
    for (const auto& c : Object().Components()) {
        if (c.get() == this) return;
        if (dynamic_cast<GraphAgent*>(c.get())) {
            Log::Error("GraphAgent: '" + Object().name + "' has two graph agents; the second stays off");
            SetEnabled(false);
            return;
        }
    }
}

void GraphAgent::OnEnable() { restartPending_ = true; }

void GraphAgent::OnDisable() { StopNodes(); }

void GraphAgent::OnUpdate() { Tick(); }

void GraphAgent::OnDestroy() { StopNodes(); }

void GraphAgent::Tick() {
    if (!graph) return;
    if (restartPending_) {
        Restart();
        return;
    }
    if (!root_ || !Active(root_->status_)) return;

    const uint64_t run = run_;
    // The deepest node of the running chain: every node above it waits for the one below. A node
    // that calls its child off on the way down is updated instead.
    GraphNode* node = root_.get();
    bool calledOff = false;
    while (node->status_ == NodeStatus::Waiting && node->activeChild_ >= 0) {
        GraphNode* child = node->children_[node->activeChild_].get();
        if (!Active(child->status_)) break;
        calledOff = !KeepsChild(*node, *child);
        if (run != run_) return;
        if (calledOff) break;
        node = child;
    }
    if (!calledOff && node->status_ == NodeStatus::Waiting && !node->woken_) return;
    node->woken_ = false;

    NodeStatus status = Call(*node, false);
    // A finished node wakes the one that started it, up the chain, within this tick.
    while (run == run_ && GraphNode::Finished(status) && node->parent_) {
        node = node->parent_;
        status = Call(*node, false);
    }
}

void GraphAgent::Restart() {
    restartPending_ = false;
    if (root_) EndSubtree(*root_);
    root_.reset();
    GetBlackboard();
    root_ = graph->Instantiate(*this);
    stopped_ = false;
    ++run_;
    StartNode(*root_);
}

NodeStatus GraphAgent::StartNode(GraphNode& node) {
    if (stopped_) return NodeStatus::Failure;
    // A node restarted while still running is ended first.
    if (Active(node.status_)) EndSubtree(node);
    ResetStatuses(node);
    return Call(node, true);
}

NodeStatus GraphAgent::AskNode(GraphNode& node) {
    if (stopped_) return NodeStatus::Failure;
    return Call(node, true);
}

bool GraphAgent::KeepsChild(GraphNode& node, GraphNode& child) {
    const uint64_t run = run_;
    node.inCall_ = true;
    const bool keep = node.KeepChildRunning();
    node.inCall_ = false;
    if (run != run_) {
        // The agent stopped while the node asked: it was left waiting, so it ends now.
        EndIfLeftRunning(node, NodeStatus::Waiting);
        return true;
    }
    if (!keep) EndSubtree(child);
    return keep;
}

NodeStatus GraphAgent::Call(GraphNode& node, bool start) {
    const uint64_t run = run_;
    node.inCall_ = true;
    const NodeStatus status = start ? node.Start() : node.Update();
    node.inCall_ = false;
    if (run != run_) {
        EndIfLeftRunning(node, status);
        return status;
    }
    node.status_ = status;
    return status;
}

void GraphAgent::EndIfLeftRunning(GraphNode& node, NodeStatus result) {
    node.status_ = NodeStatus::Idle;
    if (Active(result)) node.End();
}

void GraphAgent::StopNodes() {
    stopped_ = true;
    ++run_;
    if (root_) EndSubtree(*root_);
}

void GraphAgent::EndSubtree(GraphNode& top) {
    std::vector<GraphNode*> chain;
    for (GraphNode* node = &top; node && Active(node->status_);) {
        chain.push_back(node);
        node = node->activeChild_ >= 0 ? node->children_[node->activeChild_].get() : nullptr;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GraphNode* node = *it;
        // A node in the middle of its own call is ended when the call returns. One ended already,
        // by a stop that an End below it set off (it switched the agent off), is not ended again.
        if (node->inCall_ || !Active(node->status_)) continue;
        node->status_ = NodeStatus::Idle;
        node->End();
    }
}

namespace {
void ViewNodes(const GraphNode& node, int depth, std::vector<GraphView::Node>& out) {
    const NodeType* type = node.NodeTypeInfo();
    out.push_back({depth, node.Label(), type ? type->description.id : "", node.Status()});
    for (const auto& child : node.Children()) ViewNodes(*child, depth + 1, out);
}

void ViewDecls(const GraphNodeDecl& decl, int depth, std::vector<GraphView::Node>& out) {
    out.push_back({depth, decl.label.empty() ? decl.type->description.displayName : decl.label,
                   decl.type->description.id, NodeStatus::Idle});
    for (const auto& child : decl.children) ViewDecls(child, depth + 1, out);
}
}  // namespace

GraphView GraphAgent::View() const {
    GraphView view;
    view.enabled = IsActiveAndEnabled();
    if (!graph) return view;
    view.graph = graph->path;
    if (root_) {
        ViewNodes(*root_, 0, view.nodes);
    } else {
        view.nodes.push_back({0, "Root", RootNode::kId, NodeStatus::Idle});
        ViewDecls(graph->root, 1, view.nodes);
    }
    if (boardBuilt_ && boardGraph_ == graph) {
        for (const auto& v : blackboard_.Variables())
            view.variables.push_back({v.name, v.value.type.name, v.value.Text()});
    } else {
        for (const auto& v : graph->variables) view.variables.push_back({v.name, v.type.name, v.initial.Text()});
    }
    return view;
}

void GraphAgent::Describe(Fields<GraphAgent>& f) {
    f.Inherit<Component>();
    f("graph", &GraphAgent::graph);
}

ENGINE_REGISTER(GraphAgent);

}  // namespace engine
