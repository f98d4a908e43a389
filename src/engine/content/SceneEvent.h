/*
 * Stores an event's authored calls beside its code listeners, and converts the calls to and from
 * JSON. Reading turns a method name into a registered method once the target reference resolves,
 * and checks there that the method can take the argument. Invoke can then go straight through the
 * method pointers, passing arguments as std::any.
 */
#pragma once
#include <any>
#include <optional>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Relay.h"

namespace engine {

// A list of calls set up in content (a target, one of its registered methods, and optionally a
// fixed argument), plus listeners added by code. Invoke runs the content calls in order, then
// the code listeners. A content call without a fixed argument passes the event's own argument.
template <class... Args>
class SceneEvent {
public:
    // Target, type and method are filled in together when the reference resolves. Until then
    // method is null and the call is skipped by Invoke, Calls and Write.
    struct Call {
        Ref<Object> target;
        const TypeInfo* type = nullptr;
        const MethodInfo* method = nullptr;
        std::optional<std::any> fixed;
    };

    void Invoke(Args... args) {
        // Works on a copy, so a called method may change the list without upsetting the loop; such
        // changes count from the next Invoke.
        const auto snapshot = calls;
        for (const Call& call : snapshot) {
            Object* o = call.target.Get();
            if (!o || !call.method) continue;
            void* self = call.type->fromObject(o);
            // A fixed argument takes precedence over the event's own. A method without parameters
            // ignores what the event carries.
            if (call.fixed) {
                call.method->invoke(self, &*call.fixed);
            } else if (call.method->arity == 0) {
                call.method->invoke(self, nullptr);
            } else if constexpr (sizeof...(Args) == 1) {
                const std::any arg = MakeArg(args...);
                call.method->invoke(self, &arg);
            }
        }
        listeners.Invoke(args...);
    }

    // Decay strips references and const, so an event declared with const std::string& stores a
    // std::string, the same type EventTakesArg compares against.
    template <class A>
    static std::any MakeArg(A&& a) {
        return std::any(std::decay_t<A>(a));
    }

    void AddListener(const void* key, std::function<void(Args...)> fn) { listeners.Add(key, std::move(fn)); }
    void RemoveListener(const void* key) { listeners.Remove(key); }
    void RemoveAllListeners() { listeners.Clear(); }
    // Includes content calls that Invoke would skip.
    int Count() const { return static_cast<int>(calls.size()) + listeners.Count(); }

    std::vector<Call> calls;
    Relay<Args...> listeners;
};

namespace detail {
// The types must match exactly after decay, as std::any does no conversion: an event of int does
// not fit a method taking float.
template <class... Args>
bool EventTakesArg(const MethodInfo& m) {
    if constexpr (sizeof...(Args) == 1) {
        using First = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        return m.argType && *m.argType == typeid(First);
    } else {
        return false;
    }
}
}  // namespace detail

template <class... Args>
struct FieldCodec<SceneEvent<Args...>> {
    // [{"target": {"$ref": "id"}, "method": "Name", "arg": value}, ...]
    static void Read(const Json& v, SceneEvent<Args...>& out, LoadContext& ctx) {
        detail::ExpectType(v, v.is_array(), "an array of calls", ctx);
        out.calls.clear();
        // Sized in one go because the callbacks below keep references to elements, and a
        // reallocation would leave them dangling. The list must keep its size until deferred
        // references are resolved.
        out.calls.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            PathGuard g(ctx, i);
            const Json& cj = v[i];
            if (!cj.is_object() || !cj.contains("target") || !cj.contains("method") || !cj["method"].is_string()) {
                ctx.Fail("a call needs \"target\" and \"method\"");
            }
            for (const auto& [key, value] : cj.items()) {
                if (key != "target" && key != "method" && key != "arg") ctx.Fail("unknown call key '" + key + "'");
            }
            auto& call = out.calls[i];
            const std::string method = cj["method"].get<std::string>();
            std::optional<Json> arg;
            if (cj.contains("arg")) arg = cj["arg"];
            const std::string wanted = "target with a method '" + method + "' fitting this event";
            PathGuard gt(ctx, "target");
            ctx.ReadReference(
                cj["target"],
                [&call, method, arg, &ctx](Object* o) {
                    const TypeInfo* type = TypeRegistry::Instance().OfObject(*o);
                    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
                    if (!m) return false;
                    if (arg) {
                        if (m->arity != 1) return false;
                        call.fixed = m->parseArg(*arg, ctx);
                    } else if (m->arity == 1 && !detail::EventTakesArg<Args...>(*m)) {
                        return false;
                    }
                    call.target = o;
                    call.type = type;
                    call.method = m;
                    return true;
                },
                wanted.c_str());
        }
    }
    static std::vector<SceneCallInfo> Calls(const SceneEvent<Args...>& ev) {
        std::vector<SceneCallInfo> out;
        for (const auto& call : ev.calls) {
            if (const Object* target = call.target.Get(); target && call.method) out.push_back({target, call.method});
        }
        return out;
    }
    // Calls whose target is gone or was not resolved are left out, so the array can be shorter
    // than the list.
    static Json Write(const SceneEvent<Args...>& ev, SaveContext& ctx) {
        Json out = Json::array();
        for (const auto& call : ev.calls) {
            if (!call.target || !call.method) continue;
            Json cj{{"target", ctx.Reference(call.target.Get())}, {"method", call.method->name}};
            if (call.fixed && call.method->writeArg) cj["arg"] = call.method->writeArg(*call.fixed, ctx);
            out.push_back(std::move(cj));
        }
        return out;
    }
};

}  // namespace engine
