/*
 * Gives each tweenable type the same small set of operations, so one tweener template can serve
 * them all. A tween takes the Change from start to end once, blends with Lerp on every update, and
 * for incremental loops offsets the start by a Repeat of that change through Add. Distance turns a
 * speed into a duration.
 */
#pragma once
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// How a tween blends, offsets and measures one kind of value. Blends return the ends exactly at 0
// and 1, so a finished tween lands on its end value.
template <class V>
struct TweenValue;

// The general template has no body, so a type without a specialization fails this test instead of
// breaking inside the tweener.
template <class V>
concept TweenValueType = requires {
    TweenValue<V>::kTweenable;
};

template <class V>
struct ArithmeticTweenValue {
    static constexpr bool kTweenable = true;
    // The form a + (b - a) * t could miss b by a rounding error at t = 1.
    static V Lerp(const V& a, const V& b, float t) { return a * (1.0f - t) + b * t; }
    static V Add(const V& a, const V& change) { return a + change; }
    static V Change(const V& from, const V& to) { return to - from; }
    // With start 1 and change 3, loop 2 is offset by 6 and runs from 7 to 10.
    static V Repeat(const V& change, int times) { return change * static_cast<float>(times); }
};

template <>
struct TweenValue<float> : ArithmeticTweenValue<float> {
    static double Distance(float a, float b) { return std::fabs(b - a); }
};
template <>
struct TweenValue<Vec2> : ArithmeticTweenValue<Vec2> {
    static double Distance(const Vec2& a, const Vec2& b) { return glm::length(b - a); }
};
template <>
struct TweenValue<Vec3> : ArithmeticTweenValue<Vec3> {
    static double Distance(const Vec3& a, const Vec3& b) { return glm::length(b - a); }
};
template <>
struct TweenValue<Vec4> : ArithmeticTweenValue<Vec4> {
    static double Distance(const Vec4& a, const Vec4& b) { return glm::length(b - a); }
};

// Whole numbers blend in double precision and round half to even.
template <class I>
struct IntegerTweenValue {
    static constexpr bool kTweenable = true;
    static I Lerp(I a, I b, float t) {
        const double v = static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t;
        // Halfway from 0 to 5 is 2.5 and gives 2; halfway from 0 to 7 is 3.5 and gives 4.
        return static_cast<I>(std::llrint(v));
    }
    static I Add(I a, I change) { return a + change; }
    static I Change(I from, I to) { return to - from; }
    static I Repeat(I change, int times) { return change * static_cast<I>(times); }
    // Converted before subtracting, so the difference cannot overflow the integer type.
    static double Distance(I a, I b) { return std::fabs(static_cast<double>(b) - static_cast<double>(a)); }
};
template <>
struct TweenValue<int> : IntegerTweenValue<int> {};
template <>
struct TweenValue<int64_t> : IntegerTweenValue<int64_t> {};

template <>
struct TweenValue<Color> {
    static constexpr bool kTweenable = true;
    // Going through a vector treats alpha like the other channels, in blends and in Distance
    // alike.
    static Vec4 V(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color C(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
    static Color Lerp(const Color& a, const Color& b, float t) { return C(V(a) * (1.0f - t) + V(b) * t); }
    static Color Add(const Color& a, const Color& change) { return C(V(a) + V(change)); }
    static Color Change(const Color& from, const Color& to) { return C(V(to) - V(from)); }
    static Color Repeat(const Color& change, int times) { return C(V(change) * static_cast<float>(times)); }
    static double Distance(const Color& a, const Color& b) { return glm::length(V(b) - V(a)); }
};

// Rotations turn the shortest way; offsets and changes are rotations applied in local space.
template <>
struct TweenValue<Quat> {
    static constexpr bool kTweenable = true;
    static Quat Lerp(const Quat& a, const Quat& b, float t) {
        // The ends are returned as they are, because slerp may give b with all signs flipped,
        // which is the same rotation but not the same numbers.
        if (t == 0.0f) return a;
        if (t == 1.0f) return b;
        return glm::normalize(glm::slerp(a, b, t));
    }
    static Quat Add(const Quat& a, const Quat& change) { return glm::normalize(a * change); }
    // Chosen so that from * change gives to, which matches the order in Add.
    static Quat Change(const Quat& from, const Quat& to) { return glm::normalize(glm::inverse(from) * to); }
    static Quat Repeat(const Quat& change, int times) {
        // Scales the angle about a fixed axis: a 90 degree change taken 3 times is 270 degrees. A
        // zero turn has no axis, so it is handled apart.
        const float angle = glm::angle(change);
        if (angle == 0.0f) return IdentityQuat();
        return glm::angleAxis(angle * static_cast<float>(times), glm::axis(change));
    }
    static double Distance(const Quat& a, const Quat& b) {
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
        // In degrees, so speeds are degrees per second: a 90 degree turn has a dot product of
        // about 0.707, whose arc cosine of 45 is doubled. Rounding can push the product above 1,
        // where acos would return NaN.
        return glm::degrees(2.0 * std::acos(std::fmin(1.0f, d)));
    }
};

}  // namespace engine
