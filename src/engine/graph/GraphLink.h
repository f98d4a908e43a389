#pragma once
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/graph/Blackboard.h"

namespace engine {

class GraphNode;

// A node's connection to a blackboard variable. The graph asset binds it by the link's name
// ("links": {"Position": "Target Spot"}); loading checks the variable exists and has the type.
class LinkBase {
public:
    LinkBase(GraphNode* owner, const char* name, bool required);
    virtual ~LinkBase() = default;
    LinkBase(const LinkBase&) = delete;
    LinkBase& operator=(const LinkBase&) = delete;

    const std::string& Name() const { return name_; }
    // A required link must be bound; an optional one may be left out.
    bool Required() const { return required_; }
    bool Bound() const { return index_ >= 0; }
    // The bound variable's index in the agent's blackboard, or -1.
    int Index() const { return index_; }
    // Whether a variable of that type may be bound to it.
    virtual bool Accepts(const GraphType& type) const = 0;
    // The type it wants, for messages.
    virtual std::string Wanted() const = 0;

protected:
    Blackboard* Board() const;

private:
    friend class BehaviourGraph;
    GraphNode* owner_;
    std::string name_;
    bool required_;
    int index_ = -1;
};

// A link to a variable of one type; references read as pointers that are null when unset.
template <class T>
class Link : public LinkBase {
public:
    using Out = typename GraphTraits<T>::Out;
    Link(GraphNode* owner, const char* name, bool required = true) : LinkBase(owner, name, required) {}

    bool Accepts(const GraphType& type) const override {
        const GraphType mine = GraphTraits<T>::Type();
        // A reference variable may name a subclass of the link's type.
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, Vec3>) {
            return type.kind == GraphKind::Object && (type == mine || IsSubtype(type));
        } else {
            return type == mine;
        }
    }
    std::string Wanted() const override { return GraphTraits<T>::Type().name; }

    Out Get() const {
        Blackboard* b = Board();
        return b ? b->GetAs<T>(Index()) : Out{};
    }
    // Writes the variable; false when the link is unbound.
    bool Set(const Out& value) const {
        Blackboard* b = Board();
        return b && b->SetAt<Out>(Index(), value, Name());
    }

private:
    static bool IsSubtype(const GraphType& type) {
        const TypeInfo* info = TypeRegistry::Instance().Of(type.objectType);
        if (!info || !info->create) return false;
        // Made only to ask the C++ type; components do nothing until attached.
        auto probe = info->create();
        return dynamic_cast<T*>(probe.get()) != nullptr;
    }
};

// A link to a variable of any type (event messages, branches), read and written as values.
class AnyLink : public LinkBase {
public:
    AnyLink(GraphNode* owner, const char* name, bool required = true) : LinkBase(owner, name, required) {}
    bool Accepts(const GraphType&) const override { return true; }
    std::string Wanted() const override { return "any type"; }
    // The bound variable's value, or null.
    const GraphValue* Value() const;
    // Writes when the value's type is the variable's; false otherwise.
    bool Set(const GraphValue& value) const;
};

}  // namespace engine
