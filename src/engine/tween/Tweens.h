#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
// Whether a rotation to Euler angles turns the shortest way, or goes through the angles as given,
// so an end of 720° is two full turns.
ENGINE_ENUM(RotateMode, uint8_t, Shortest, AsGiven)
}  // namespace engine

// Making tweens, and finding them again by target or id. Every tween starts moving in the frame
// after it is made, reads its start value when it first moves (after its delay), and uses the
// system's default ease (OutQuad) and clock (game time) unless told otherwise.
namespace engine::Tweens {

namespace detail {
template <class T>
std::shared_ptr<ObjectLife> LifeOf(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return p ? p->Life() : nullptr;
    } else if constexpr (std::is_polymorphic_v<T>) {
        const auto* o = dynamic_cast<const Object*>(p);
        return o ? o->Life() : nullptr;
    } else {
        return nullptr;
    }
}
Tween Adopt(std::shared_ptr<engine::detail::TweenNode> node, const void* target = nullptr,
            std::shared_ptr<ObjectLife> guard = nullptr);
}  // namespace detail

// A tween of any value reached through a getter and a setter. Nothing guards what they touch: use
// the target forms below, or SetLink, when the value lives on an object that may be destroyed.
template <TweenValueType V>
Tween To(std::type_identity_t<std::function<V()>> get, std::type_identity_t<std::function<void(V)>> set, V end,
         float duration) {
    auto node = std::make_shared<engine::detail::Tweener<V>>(std::move(get), std::move(set), end);
    node->duration = duration;
    return detail::Adopt(std::move(node));
}

// A tween of a value on `target`, read by get(target) and written by set(target, value): member
// functions or callables taking the target. The target is the tween's target, and the tween dies
// without writing again once the target (an object) is destroyed.
template <class T, class Get, class Set, TweenValueType V>
requires std::invocable<Get, T&> && std::invocable<Set, T&, V> Tween To(T* target, Get get, Set set, V end,
                                                                        float duration) {
    auto node = std::make_shared<engine::detail::Tweener<V>>(
        [target, get]() -> V { return static_cast<V>(std::invoke(get, *target)); },
        [target, set](V v) { std::invoke(set, *target, v); }, end);
    node->duration = duration;
    return detail::Adopt(std::move(node), TargetKey(target), detail::LifeOf(target));
}

// A tween of a public field of `target`, guarded the same way.
template <class T, class C, TweenValueType V>
requires std::is_base_of_v<C, T> Tween To(T* target, V C::*field, std::type_identity_t<V> end, float duration) {
    return To(
        target, [field](T& t) { return t.*field; }, [field](T& t, V v) { t.*field = v; }, end, duration);
}

// The alpha of a colour, keeping its red, green and blue.
Tween ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration);

template <class T, class Get, class Set>
requires std::invocable<Get, T&> && std::invocable<Set, T&, Color> Tween ToAlpha(T* target, Get get, Set set,
                                                                                 float alpha, float duration) {
    return To(
        target, [get](T& t) { return static_cast<Color>(std::invoke(get, t)).a; },
        [get, set](T& t, float a) {
            Color c = std::invoke(get, t);
            c.a = a;
            std::invoke(set, t, c);
        },
        alpha, duration);
}

template <class T, class C>
requires std::is_base_of_v<C, T> Tween ToAlpha(T* target, Color C::*field, float alpha, float duration) {
    return To(
        target, [field](T& t) { return (t.*field).a; }, [field](T& t, float a) { (t.*field).a = a; }, alpha, duration);
}

// Calls fn after `delay` seconds (of game time unless SetUpdate says otherwise).
Tween DelayedCall(float delay, std::function<void()> fn);
// An empty sequence to fill with Append, Join, Insert and the rest.
Sequence NewSequence();

// Transform shortcuts. Their target is the transform; they die with its object.
Tween Move(Transform& t, const Vec3& end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, const Vec3& end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);
// To Euler angles in degrees; relative rotations add the angles and always go through them as given.
Tween Rotate(Transform& t, const Vec3& euler, float duration, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& t, const Vec3& euler, float duration, RotateMode mode = RotateMode::Shortest);
// To a rotation, the shortest way.
Tween Rotate(Transform& t, const Quat& end, float duration);
Tween LocalRotate(Transform& t, const Quat& end, float duration);
Tween Scale(Transform& t, const Vec3& end, float duration);
Tween Scale(Transform& t, float end, float duration);
Tween ScaleX(Transform& t, float end, float duration);
Tween ScaleY(Transform& t, float end, float duration);
Tween ScaleZ(Transform& t, float end, float duration);
// Pushes the local scale towards scale + punch and lets it spring back to where it was, swinging
// vibrato times a second and less each time; elasticity (0 to 1) is how far it swings past the rest
// scale on the way back. Linear unless eased otherwise, as the decay is built in.
Tween PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
// Moves to `end` in `jumps` arcs, each rising `power` above the straight line.
Tween Jump(Transform& t, const Vec3& end, float power, int jumps, float duration);
Tween LocalJump(Transform& t, const Vec3& end, float power, int jumps, float duration);

// Kill or complete every top-level tween with this target or id; they return how many. Tweens
// inside sequences go with their sequence, found by the sequence's own target or id.
int KillTarget(const void* key, bool complete);
int CompleteTarget(const void* key);
int CountTarget(const void* key);

template <class T>
int Kill(const T* target, bool complete = false) {
    return KillTarget(TargetKey(target), complete);
}
template <class T>
int Complete(const T* target) {
    return CompleteTarget(TargetKey(target));
}
// True while a live tween has this target.
template <class T>
bool IsTweening(const T* target) {
    return CountTarget(TargetKey(target)) > 0;
}
int KillById(std::string_view id, bool complete = false);
int CompleteById(std::string_view id);
bool IsTweeningId(std::string_view id);
int KillAll(bool complete = false);

// The running runtime's defaults for new tweens.
TweenSystem::Defaults& Defaults();

}  // namespace engine::Tweens
