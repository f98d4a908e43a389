#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/graph/GraphValue.h"

namespace engine {

// A graph agent's named, typed variables. Writes are type-checked: a value of another type is
// refused (false, with a warning), never converted.
class Blackboard {
public:
    struct Variable {
        std::string name;
        GraphValue value;
    };

    // Adds a variable holding its type's zero value; returns its index.
    int Add(std::string name, const GraphType& type);
    void Clear() { variables_.clear(); }

    // The index of the variable, or -1.
    int Find(std::string_view name) const;
    // The variable at the index, or null.
    const GraphValue* At(int index) const;
    const GraphValue* Get(std::string_view name) const { return At(Find(name)); }
    const std::vector<Variable>& Variables() const { return variables_; }

    // Stores the value when its type is the variable's; false otherwise.
    bool SetValue(int index, const GraphValue& value);

    // Writes a variable by name; false (and a warning) when there is none or its type differs.
    template <class T>
    bool Set(std::string_view name, const T& value) {
        return SetAt<T>(Find(name), value, name);
    }
    template <class T>
    bool SetAt(int index, const T& value, std::string_view nameForMessage = {});

    // Reads a variable as T; T's zero value (or null) when it is missing or of another type.
    template <class T>
    typename GraphTraits<T>::Out GetAs(int index) const;

private:
    bool Refuse(int index, std::string_view name, const std::string& wanted) const;

    std::vector<Variable> variables_;
};

template <class T>
bool Blackboard::SetAt(int index, const T& value, std::string_view nameForMessage) {
    using Plain = std::remove_cv_t<std::remove_pointer_t<T>>;
    const GraphType type = GraphTraits<Plain>::Type();
    if (index < 0 || index >= static_cast<int>(variables_.size())) return Refuse(index, nameForMessage, type.name);
    GraphValue& slot = variables_[index].value;
    if constexpr (std::is_pointer_v<T>) {
        // A reference may go into a variable of its own type or of a base the variable names.
        const Object* obj = value ? detail::GraphObjectOf(value) : nullptr;
        if (!slot.type.Holds(obj) || (value && !obj)) return Refuse(index, nameForMessage, type.name);
        slot.ref.Reset(const_cast<Object*>(obj));
    } else {
        if (!(slot.type == type)) return Refuse(index, nameForMessage, type.name);
        GraphTraits<Plain>::Store(slot, value);
    }
    return true;
}

template <class T>
typename GraphTraits<T>::Out Blackboard::GetAs(int index) const {
    const GraphValue* v = At(index);
    if constexpr (std::is_class_v<T> && !std::is_same_v<T, Vec3>) {
        return v && v->type.kind == GraphKind::Object ? GraphTraits<T>::Load(*v) : nullptr;
    } else {
        if (!v || !(v->type == GraphTraits<T>::Type())) return typename GraphTraits<T>::Out{};
        return GraphTraits<T>::Load(*v);
    }
}

}  // namespace engine
