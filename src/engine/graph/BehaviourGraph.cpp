/*
 * Reads behaviour graphs from JSON content, checks them and builds trees of live nodes for agents.
 * The two FieldCodecs read variable and node declarations, and each node declaration gets a
 * prototype on which its fields and link names are tried. OnLoaded then checks what needs the
 * whole graph, such as links against variables. Instantiate depends on those checks having passed:
 * it reads the stored fields again into fresh nodes and looks the links up anew, without reporting
 * a link that fails to resolve.
 */
#include "engine/graph/BehaviourGraph.h"

#include "engine/content/Content.h"
#include "engine/graph/GraphAgent.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/RootNode.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Keys the node codec handles itself; the rest of a node's object is passed to the node type's own
// fields. A field of a node type that shares one of these names therefore cannot be set from a
// graph.
const char* const kNodeKeys[] = {"type", "node", "name", "links", "children", "child", "condition"};

bool IsNodeKey(const std::string& key) {
    for (const char* k : kNodeKeys) {
        if (key == k) return true;
    }
    return false;
}

// The node as messages name it: its label and its type as the asset wrote it.
std::string NodeName(const GraphNodeDecl& node) {
    // Dereferences node.type, so it may be called only once the type lookup has succeeded.
    return "node '" + (node.label.empty() ? node.type->description.displayName : node.label) + "' (" + node.typeName +
           ")";
}

// Ownership passes to the GraphNode pointer only after the cast succeeds; when it fails, `made`
// still owns the object and deletes it, and the caller gets null.
std::unique_ptr<GraphNode> Create(const NodeType& type) {
    std::unique_ptr<Object> made = type.info->create();
    auto* node = dynamic_cast<GraphNode*>(made.get());
    if (!node) return nullptr;
    made.release();
    return std::unique_ptr<GraphNode>(node);
}
}  // namespace

template <>
struct FieldCodec<GraphVariableDecl> {
    static void Read(const Json& v, GraphVariableDecl& out, LoadContext& ctx) {
        detail::ExpectType(v, v.is_object(), "a variable {\"name\", \"type\"}", ctx);
        // Kept whole so that Write returns what was read without rebuilding it from the members.
        out.source = v;
        for (const auto& [key, value] : v.items()) {
            if (key != "name" && key != "type" && key != "value" && key != "bind") {
                PathGuard g(ctx, key);
                ctx.Fail("unknown variable key '" + key + "'");
            }
        }
        if (!v.contains("name") || !v.contains("type")) ctx.Fail("a variable needs a \"name\" and a \"type\"");
        {
            PathGuard g(ctx, "name");
            FieldCodec<std::string>::Read(v["name"], out.name, ctx);
            if (out.name.empty()) ctx.Fail("a variable needs a name");
        }
        {
            PathGuard g(ctx, "type");
            std::string typeName;
            FieldCodec<std::string>::Read(v["type"], typeName, ctx);
            if (!GraphType::Parse(typeName, out.type))
                ctx.Fail("'" + out.name + "': unknown variable type '" + typeName + "'");
        }
        // The declared type is put in first because ReadGraphValue is handed this value and not
        // the declaration. Without a "value" key, the variable starts as a default GraphValue
        // carrying its type.
        out.initial = GraphValue{};
        out.initial.type = out.type;
        if (v.contains("bind")) {
            PathGuard g(ctx, "bind");
            if (v["bind"] != "self") ctx.Fail("'" + out.name + "': the only binding is \"self\"");
            if (out.type.kind != GraphKind::Object) ctx.Fail("'" + out.name + "': only references bind to self");
            out.bindSelf = true;
        }
        // "bind" and "value" exclude each other without a check of their own: binding is accepted
        // only for Object types, and ReadValue refuses exactly those.
        if (v.contains("value")) {
            PathGuard g(ctx, "value");
            ReadValue(v["value"], out, ctx);
        }
    }
    static Json Write(const GraphVariableDecl& v, SaveContext&) { return v.source; }

private:
    static void ReadValue(const Json& v, GraphVariableDecl& out, LoadContext& ctx) {
        if (out.type.kind == GraphKind::Object) {
            ctx.Fail("'" + out.name +
                     "': a reference has no value in content; bind it to \"self\" or set it from code");
        }
        ReadGraphValue(v, out.initial, ctx);
    }
};

template <>
struct FieldCodec<GraphNodeDecl> {
    static void Read(const Json& v, GraphNodeDecl& out, LoadContext& ctx) {
        detail::ExpectType(v, v.is_object(), "a node {\"type\": name}", ctx);
        out.source = v;
        // Stored because the context is gone once reading ends, and Where() needs the place for
        // faults found later by Check.
        out.pointer = ctx.Pointer();
        // "type" names the node type by name or id; "node", the older key, by id (or name).
        const bool typed = v.contains("type");
        if (typed && v.contains("node")) ctx.Fail("a node names its type once: \"type\" or \"node\", not both");
        if (!typed && !v.contains("node")) ctx.Fail("a node needs its type's name in \"type\"");
        {
            const char* key = typed ? "type" : "node";
            PathGuard g(ctx, key);
            FieldCodec<std::string>::Read(v[key], out.typeName, ctx);
            out.type = NodeRegistry::Instance().Find(out.typeName);
            if (!out.type) ctx.Fail(std::string("unknown node ") + (typed ? "type" : "id") + " '" + out.typeName + "'");
        }
        if (v.contains("name")) {
            PathGuard g(ctx, "name");
            FieldCodec<std::string>::Read(v["name"], out.label, ctx);
        }
        const std::string who = NodeName(out);
        out.prototype = Create(*out.type);
        if (!out.prototype) ctx.Fail(who + ": the type makes no node");

        // The node's own fields, read into the prototype to check them.
        out.fields = Json::object();
        // In {"type": "X", "name": "A", "speed": 2} only "speed" is copied. Make reads this same
        // object for each node it builds, so what passes here is what live nodes receive.
        for (const auto& [key, value] : v.items()) {
            if (!IsNodeKey(key)) out.fields[key] = value;
        }
        try {
            // The field readers take a void*, so fromObject turns the Object pointer into the
            // address they expect.
            ReadFields(*out.type->info, out.type->info->fromObject(out.prototype.get()), out.fields, ctx);
        } catch (const ContentError& e) {
            // The field reader does not know which node it is filling, so the node's name is added
            // on the way out.
            throw ContentError(std::string(e.what()) + " (" + who + ")");
        }

        if (v.contains("links")) {
            PathGuard g(ctx, "links");
            const Json& links = v["links"];
            detail::ExpectType(links, links.is_object(), "{\"link\": \"variable\"}", ctx);
            for (const auto& [link, variable] : links.items()) {
                PathGuard gl(ctx, link);
                // Only the link's name can be checked at this point; whether the variable exists
                // is left to Check, which has the whole graph.
                if (!out.prototype->FindLink(link)) ctx.Fail(who + " has no link '" + link + "'");
                if (!variable.is_string()) ctx.Fail(who + ", link '" + link + "': name a variable");
                out.links.emplace_back(link, variable.get<std::string>());
            }
        }
        ReadChildren(v, out, ctx, who);
    }
    static Json Write(const GraphNodeDecl& v, SaveContext&) { return v.source; }

private:
    // Gathers the children in a fixed order, "condition" first and then "child" or "children", so
    // that a condition lands at index 0 where the last check looks for it. Read and this method
    // call each other, so a nested node is fully read before its parent counts it.
    static void ReadChildren(const Json& v, GraphNodeDecl& out, LoadContext& ctx, const std::string& who) {
        const NodeDescription& d = out.type->description;
        out.children.clear();
        if (v.contains("condition")) {
            PathGuard g(ctx, "condition");
            if (!d.firstChildIsCondition) ctx.Fail(who + " takes no condition");
            out.children.emplace_back();
            Read(v["condition"], out.children.back(), ctx);
        }
        if (v.contains("child") && v.contains("children")) ctx.Fail(who + ": give \"child\" or \"children\", not both");
        if (v.contains("child")) {
            PathGuard g(ctx, "child");
            out.children.emplace_back();
            Read(v["child"], out.children.back(), ctx);
        }
        if (v.contains("children")) {
            PathGuard g(ctx, "children");
            const Json& list = v["children"];
            detail::ExpectType(list, list.is_array(), "an array of nodes", ctx);
            for (size_t i = 0; i < list.size(); ++i) {
                PathGuard gi(ctx, i);
                out.children.emplace_back();
                Read(list[i], out.children.back(), ctx);
            }
        }
        const int count = static_cast<int>(out.children.size());
        // A negative maxChildren means no upper limit, and the condition counts as a child. Limits
        // 1 and -1 read "at least 1", 2 and 2 read "2", 1 and 3 read "1 to 3".
        if (count < d.minChildren || (d.maxChildren >= 0 && count > d.maxChildren)) {
            const std::string range = d.maxChildren < 0 ? "at least " + std::to_string(d.minChildren)
                                      : d.minChildren == d.maxChildren
                                          ? std::to_string(d.minChildren)
                                          : std::to_string(d.minChildren) + " to " + std::to_string(d.maxChildren);
            ctx.Fail(who + " takes " + range + " children, not " + std::to_string(count));
        }
        // The condition may also be written as the first entry of "children", so this tests the
        // node itself and not the key it came from.
        if (d.firstChildIsCondition && (out.children.empty() || !out.children[0].type->isCondition)) {
            ctx.Fail(who + ": the first child must be a condition");
        }
    }
};

int BehaviourGraph::FindVariable(std::string_view varName) const {
    for (size_t i = 0; i < variables.size(); ++i) {
        if (variables[i].name == varName) return static_cast<int>(i);
    }
    return -1;
}

std::string BehaviourGraph::Where(const GraphNodeDecl& node) const {
    // Cuts the path at '#', since the node's pointer already gives the place inside the file. With
    // no '#', find returns npos and substr keeps the whole path.
    return path.substr(0, path.find('#')) + ": " + node.pointer + ": " + NodeName(node);
}

void BehaviourGraph::OnLoaded() {
    const std::string file = path.substr(0, path.find('#'));
    // Names must be unique because FindVariable returns the first match, which would leave a
    // second variable of that name out of reach.
    for (size_t i = 0; i < variables.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (variables[j].name == variables[i].name) {
                throw ContentError(file + ": variable '" + variables[i].name + "' is declared twice");
            }
        }
    }
    // A root without a type was not read from content, and Check would dereference its missing
    // prototype.
    if (!root.type) throw ContentError(file + ": a graph needs a \"root\" node");
    Check(root);
}

// Works from the parent down. A node's links are resolved on its prototype before Verify runs, so
// by then each required link has an index and a variable type it accepts.
void BehaviourGraph::Check(GraphNodeDecl& node) {
    for (LinkBase* link : node.prototype->Links()) {
        const std::string where = Where(node) + ", link '" + link->Name() + "'";
        const std::string* bound = nullptr;
        for (const auto& [l, variable] : node.links) {
            if (l == link->Name()) bound = &variable;
        }
        if (!bound) {
            if (link->Required()) throw ContentError(where + ": not bound to a variable");
            // An optional link may stay unbound; its index is left as the prototype had it.
            continue;
        }
        const int index = FindVariable(*bound);
        if (index < 0) throw ContentError(where + ": the graph has no variable '" + *bound + "'");
        const GraphType& type = variables[index].type;
        if (!link->Accepts(type)) {
            throw ContentError(where + ": wants a " + link->Wanted() + ", but '" + *bound + "' is a " + type.name);
        }
        link->index_ = index;
    }
    if (std::string problem = node.prototype->Verify(*this); !problem.empty()) {
        throw ContentError(Where(node) + ": " + problem);
    }
    for (auto& child : node.children) Check(child);
}

// Puts a RootNode that content does not declare above the graph's own root. Children keep a plain
// pointer to their parent, which stays valid when `top` is returned because only the owning
// pointer moves.
std::unique_ptr<GraphNode> BehaviourGraph::Instantiate(GraphAgent& agent) const {
    auto top = std::make_unique<RootNode>();
    static const NodeType* rootType = NodeRegistry::Instance().Find(RootNode::kId);
    top->type_ = rootType;
    top->label_ = "Root";
    top->agent_ = &agent;
    top->children_.push_back(Make(root, agent, top.get()));
    return top;
}

std::unique_ptr<GraphNode> BehaviourGraph::Make(const GraphNodeDecl& decl, GraphAgent& agent, GraphNode* parent) const {
    std::unique_ptr<GraphNode> node = Create(*decl.type);
    node->type_ = decl.type;
    node->label_ = decl.label.empty() ? decl.type->description.displayName : decl.label;
    node->agent_ = &agent;
    node->parent_ = parent;
    // Checked at load, so this read cannot fail.
    LoadContext ctx(Runtime::Current().GetContent(), path);
    ctx.allowLocalRefs = false;
    ReadFields(*decl.type->info, decl.type->info->fromObject(node.get()), decl.fields, ctx);
    // Check stored its indices on the prototype's links, not on this new node's, so the names are
    // looked up again here.
    for (const auto& [linkName, variable] : decl.links) {
        if (LinkBase* link = node->FindLink(linkName)) link->index_ = FindVariable(variable);
    }
    // Children are made last, when the node exists to be their parent, and in declared order,
    // which keeps a condition at index 0.
    for (const auto& child : decl.children) node->children_.push_back(Make(child, agent, node.get()));
    return node;
}

void BehaviourGraph::Describe(Fields<BehaviourGraph>& f) {
    f.Inherit<Asset>();
    // Neither field depends on the other while being read: nodes merely record variable names, and
    // OnLoaded matches them afterwards.
    f("variables", &BehaviourGraph::variables)("root", &BehaviourGraph::root);
}

ENGINE_REGISTER(BehaviourGraph);

}  // namespace engine
