/*
 * Evaluates keyed curves and converts them to and from content JSON. Evaluate finds its segment by
 * binary search, so the keys must stay sorted by time: the constructor sorts them and AddKey
 * inserts at the right place. Reading goes through the constructor, which is why content may list
 * keys in any order.
 */
#include "engine/content/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // The sort is stable, so keys at the same time keep the order they were given in. That order
    // matters: it decides which values a jump goes between.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time have no slope between them, and 0 avoids dividing by zero. From
    // (0, 0) to (2, 6) the slope is 3.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Finds the first key later than t. As t lies strictly between the first and last times here,
    // that key exists and has one before it, and dt is above zero even when keys share a time.
    const auto next =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float time, const CurveKey& k) { return time < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float dt = b.time - a.time;
    const float s = (t - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, so they are scaled by dt. For
    // EaseInOut(0, 0, 2, 10) at t = 0.5, s is 0.25 and h01 is 0.15625, giving 1.5625.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void Curve::AddKey(const CurveKey& key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float time, const CurveKey& k) { return time < k.time; });
    keys_.insert(at, key);
}

namespace {
float ReadNumber(const Json& v, LoadContext& ctx) {
    detail::ExpectType(v, v.is_number(), "a number", ctx);
    return v.get<float>();
}

CurveKey ReadKey(const Json& v, LoadContext& ctx) {
    CurveKey key;
    if (v.is_array()) {
        if (v.size() != 2 && v.size() != 4) ctx.Fail("a curve key is [time, value] or [time, value, in, out]");
        // The slots follow the order of the array form. With two numbers the tangents keep their
        // 0, so the curve is flat at that key.
        float* slots[] = {&key.time, &key.value, &key.inTangent, &key.outTangent};
        for (size_t i = 0; i < v.size(); ++i) {
            PathGuard g(ctx, i);
            *slots[i] = ReadNumber(v[i], ctx);
        }
        return key;
    }
    detail::ExpectType(v, v.is_object(), "a curve key", ctx);
    // A field left out keeps its default of 0, while an unknown name is an error, so a misspelt
    // tangent does not pass unnoticed.
    for (const auto& [name, value] : v.items()) {
        PathGuard g(ctx, name);
        if (name == "time") {
            key.time = ReadNumber(value, ctx);
        } else if (name == "value") {
            key.value = ReadNumber(value, ctx);
        } else if (name == "inTangent") {
            key.inTangent = ReadNumber(value, ctx);
        } else if (name == "outTangent") {
            key.outTangent = ReadNumber(value, ctx);
        } else {
            ctx.Fail("unknown curve key field '" + name + "'");
        }
    }
    return key;
}
}  // namespace

void FieldCodec<Curve>::Read(const Json& v, Curve& out, LoadContext& ctx) {
    detail::ExpectType(v, v.is_array(), "an array of curve keys", ctx);
    std::vector<CurveKey> keys;
    keys.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        PathGuard g(ctx, i);
        keys.push_back(ReadKey(v[i], ctx));
    }
    out = Curve(std::move(keys));
}

Json FieldCodec<Curve>::Write(const Curve& v, SaveContext&) {
    Json out = Json::array();
    // Writes the four-number form, which ReadKey accepts, so the tangents are kept when a curve is
    // copied through JSON.
    for (const CurveKey& k : v.Keys()) out.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
    return out;
}

}  // namespace engine
