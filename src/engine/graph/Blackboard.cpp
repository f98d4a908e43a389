/*
 * Keeps an agent's variables in a vector, where a variable's position is its index. Add only
 * appends, so an index stays good until Clear. Find turns a name into an index by linear scan, and
 * its -1 fails the range checks of the other methods, which treat it as no variable.
 */
#include "engine/graph/Blackboard.h"

#include "engine/core/Log.h"

namespace engine {

int Blackboard::Add(std::string name, const GraphType& type) {
    Variable v;
    v.name = std::move(name);
    v.value.type = type;
    variables_.push_back(std::move(v));
    return static_cast<int>(variables_.size()) - 1;
}

int Blackboard::Find(std::string_view name) const {
    for (size_t i = 0; i < variables_.size(); ++i) {
        if (variables_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const GraphValue* Blackboard::At(int index) const {
    if (index < 0 || index >= static_cast<int>(variables_.size())) return nullptr;
    return &variables_[index].value;
}

bool Blackboard::SetValue(int index, const GraphValue& value) {
    if (index < 0 || index >= static_cast<int>(variables_.size())) return false;
    GraphValue& slot = variables_[index].value;
    if (!(slot.type == value.type)) {
        // A reference of a derived type still fits.
        if (slot.type.kind != GraphKind::Object || value.type.kind != GraphKind::Object ||
            !slot.type.Holds(value.ref.Get()))
            return false;
    }
    // The slot keeps its declared type. Taking over the type of a derived reference would narrow
    // what the variable accepts from then on.
    const GraphType keep = slot.type;
    slot = value;
    slot.type = keep;
    return true;
}

// Returns false in both cases, so a caller can warn and fail in one return statement.
bool Blackboard::Refuse(int index, std::string_view name, const std::string& wanted) const {
    if (index < 0 || index >= static_cast<int>(variables_.size())) {
        Log::Warning("Blackboard: no variable '" + std::string(name) + "'");
    } else {
        Log::Warning("Blackboard: '" + variables_[index].name + "' is a " + variables_[index].value.type.name +
                     ", not a " + wanted);
    }
    return false;
}

}  // namespace engine
