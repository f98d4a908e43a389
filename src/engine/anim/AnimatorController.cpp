/*
 * Reads animator controllers and prepares them for play. The field descriptions load names as
 * written; OnLoaded then hashes them, checks that they are unique and turns each reference by name
 * into an index. It rejects a broken controller with the place of the fault, which is what lets
 * the animator use those indexes without checking. Changing parameters, states or transitions
 * after loading would leave the stored indexes and hashes stale.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/content/Fields.h"
#include "engine/core/Hash.h"

namespace engine {

// Written by hand because the single "default" key goes to a different member depending on the
// parameter's type, which a plain field list cannot express.
template <>
struct FieldCodec<AnimatorParameter> {
    static void Read(const Json& v, AnimatorParameter& out, LoadContext& ctx) {
        detail::ExpectType(v, v.is_object(), "a parameter object", ctx);
        for (const auto& [key, value] : v.items()) {
            // A misspelt key fails the load instead of quietly leaving a default in place.
            if (key != "name" && key != "type" && key != "default") ctx.Fail("unknown field '" + key + "'");
        }
        if (!v.contains("name")) ctx.Fail("a parameter needs a \"name\"");
        {
            PathGuard g(ctx, "name");
            FieldCodec<std::string>::Read(v["name"], out.name, ctx);
        }
        // The type has to be read before the default, whatever their order in the file, since it
        // decides how the default is parsed. With type Int, a default of 3 goes to defaultInt and
        // the other two members stay as they were.
        if (v.contains("type")) {
            PathGuard g(ctx, "type");
            FieldCodec<AnimatorParameterType>::Read(v["type"], out.type, ctx);
        }
        if (!v.contains("default")) return;
        PathGuard g(ctx, "default");
        switch (out.type) {
            case AnimatorParameterType::Float:
                FieldCodec<float>::Read(v["default"], out.defaultFloat, ctx);
                break;
            case AnimatorParameterType::Int:
                FieldCodec<int>::Read(v["default"], out.defaultInt, ctx);
                break;
            case AnimatorParameterType::Bool:
            case AnimatorParameterType::Trigger:
                // A trigger whose default is true starts out set, so it can fire a transition on
                // the first update.
                FieldCodec<bool>::Read(v["default"], out.defaultBool, ctx);
                break;
        }
    }
    static Json Write(const AnimatorParameter& p, SaveContext&) {
        Json out{{"name", p.name}, {"type", EnumName(p.type)}};
        switch (p.type) {
            case AnimatorParameterType::Float:
                out["default"] = p.defaultFloat;
                break;
            case AnimatorParameterType::Int:
                out["default"] = p.defaultInt;
                break;
            // Bool and Trigger share defaultBool, matching how they are read.
            default:
                out["default"] = p.defaultBool;
                break;
        }
        return out;
    }
};

void AnimatorCondition::Describe(Fields<AnimatorCondition>& f) {
    f("parameter", &AnimatorCondition::parameter)("mode", &AnimatorCondition::mode);
    f("threshold", &AnimatorCondition::threshold);
}

// The target's index is not a field of the file; OnLoaded derives it from "to".
void AnimatorTransition::Describe(Fields<AnimatorTransition>& f) {
    f("to", &AnimatorTransition::to)("duration", &AnimatorTransition::duration);
    f("hasExitTime", &AnimatorTransition::hasExitTime)("exitTime", &AnimatorTransition::exitTime);
    f("offset", &AnimatorTransition::offset)("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    f("conditions", &AnimatorTransition::conditions);
}

void AnimatorState::Describe(Fields<AnimatorState>& f) {
    f("name", &AnimatorState::name)("clip", &AnimatorState::clip)("speed", &AnimatorState::speed);
    f("transitions", &AnimatorState::transitions);
}

void AnimatorLayer::Describe(Fields<AnimatorLayer>& f) {
    f("name", &AnimatorLayer::name)("weight", &AnimatorLayer::weight)("defaultState", &AnimatorLayer::defaultState);
    f("states", &AnimatorLayer::states)("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
    f("mask", &AnimatorLayer::mask);
}

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

// Returns the first match, which OnLoaded relies on to detect duplicates.
int AnimatorLayer::FindState(int32_t hash) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::Describe(Fields<AnimatorController>& f) {
    f.Inherit<Asset>();
    f("parameters", &AnimatorController::parameters)("layers", &AnimatorController::layers);
}

namespace {

// Flags can be tested for set or not set and numbers for greater or less. Equality is limited to
// Int, and the animator's equality test accordingly reads just the integer value.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot:
            return flag;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return !flag;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

void AnimatorController::OnLoaded() {
    // Assets in a bundle sit under /assets/<name>; say where in the file a broken name is.
    const size_t hashMark = path.find('#');
    // For a path "a.json#walk" the message starts with "a.json: /assets/walk" followed by the
    // pointer. Without a "#" the prefix is empty and the whole path is used.
    const std::string prefix = hashMark == std::string::npos ? "" : "/assets/" + path.substr(hashMark + 1);
    const auto fail = [&](const std::string& pointer, const std::string& message) {
        throw ContentError(path.substr(0, hashMark) + ": " + prefix + pointer + ": " + message);
    };

    for (size_t i = 0; i < parameters.size(); ++i) {
        auto& p = parameters[i];
        // Parameters are hashed before any layer is handled, because resolving a condition
        // searches by these hashes.
        p.hash = HashName(p.name);
        for (size_t j = 0; j < i; ++j) {
            // Lookups at run time go by hash alone, so two different names with equal hashes are
            // refused as well; the second could never be reached.
            if (parameters[j].hash == p.hash)
                fail("/parameters/" + std::to_string(i), "the name '" + p.name + "' is used twice");
        }
    }
    if (layers.empty()) fail("/layers", "a controller needs a layer");

    const auto resolve = [&](AnimatorLayer& layer, AnimatorTransition& t, const std::string& where) {
        // The search stays within the given layer, so a transition cannot lead to a state of
        // another layer.
        t.toIndex = layer.FindState(t.to);
        if (t.toIndex < 0) fail(where + "/to", "no state named '" + t.to + "'");
        // With neither, both of the animator's tests would pass and the transition would fire on
        // the first update that considers it.
        if (t.conditions.empty() && !t.hasExitTime) fail(where, "a transition needs a condition or an exit time");
        for (size_t c = 0; c < t.conditions.size(); ++c) {
            auto& cond = t.conditions[c];
            const std::string at = where + "/conditions/" + std::to_string(c);
            cond.parameterIndex = FindParameter(HashName(cond.parameter));
            if (cond.parameterIndex < 0) fail(at + "/parameter", "no parameter named '" + cond.parameter + "'");
            // The mode can be checked only after the parameter is found, since its type decides
            // which modes are allowed.
            if (!ModeFits(cond.mode, parameters[cond.parameterIndex].type)) {
                fail(at + "/mode", EnumName(cond.mode) + " does not fit the " +
                                       EnumName(parameters[cond.parameterIndex].type) + " '" + cond.parameter + "'");
            }
        }
    };

    for (size_t l = 0; l < layers.size(); ++l) {
        auto& layer = layers[l];
        const std::string lp = "/layers/" + std::to_string(l);
        if (layer.states.empty()) fail(lp + "/states", "a layer needs a state");
        for (size_t s = 0; s < layer.states.size(); ++s) {
            auto& st = layer.states[s];
            st.hash = HashName(st.name);
            // The lookup stops at the first state with this hash. If that is not state s itself,
            // an earlier state already has it: a repeated name at index 2 that finds index 0 fails
            // here.
            if (layer.FindState(st.hash) != static_cast<int>(s)) {
                fail(lp + "/states/" + std::to_string(s) + "/name", "the state name '" + st.name + "' is used twice");
            }
        }
        // Without a named default the layer starts in its first state, which exists because an
        // empty layer was refused above.
        layer.defaultIndex = layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState);
        if (layer.defaultIndex < 0) fail(lp + "/defaultState", "no state named '" + layer.defaultState + "'");
        // A second pass, because a transition may point to a state further down the list; by now
        // every name in the layer is known to be unique.
        for (size_t s = 0; s < layer.states.size(); ++s) {
            auto& st = layer.states[s];
            for (size_t t = 0; t < st.transitions.size(); ++t) {
                resolve(layer, st.transitions[t],
                        lp + "/states/" + std::to_string(s) + "/transitions/" + std::to_string(t));
            }
        }
        for (size_t t = 0; t < layer.anyStateTransitions.size(); ++t) {
            resolve(layer, layer.anyStateTransitions[t], lp + "/anyStateTransitions/" + std::to_string(t));
        }
    }
}

ENGINE_REGISTER(AnimatorController);

}  // namespace engine
