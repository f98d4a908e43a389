#pragma once
#include <vector>

#include "engine/content/Fields.h"

namespace engine {

// One key of a curve: a value at a time, with the slopes that leave it on either side.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const CurveKey&) const = default;
};

// A curve through keys joined by cubic Hermite segments, as designers author it (eases, bobbing,
// growth over levels). Before the first key and after the last it holds their values.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);

    // Straight from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1) with flat ends: slow out, fast through the middle, slow in.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    // The value at time t; 0 for a curve without keys.
    float Evaluate(float t) const;
    // Adds a key in time order (after any key at the same time).
    void AddKey(const CurveKey& key);
    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> keys_;
};

// Curves are arrays of keys in content: [time, value] or [time, value, inTangent, outTangent], or
// {"time", "value", "inTangent", "outTangent"}; keys may come in any order.
template <>
struct FieldCodec<Curve> {
    static void Read(const Json& v, Curve& out, LoadContext& ctx);
    static Json Write(const Curve& v, SaveContext&);
};

}  // namespace engine
