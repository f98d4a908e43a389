/*
 * Turns a list of knots into a curve addressed by fraction of arc length. BuildTable caches
 * cumulative chord lengths on the first query that needs them after a change; Locate reads that
 * table to turn a fraction into a segment and a local u, and FractionOf goes the other way. The
 * segment functions then compute points and derivatives from the knots alone. Code that changes
 * knots_, type_ or closed_ after construction must call Invalidate, or lengths and fractions keep
 * describing the old curve.
 */
#include "engine/math/Spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/Fields.h"

namespace engine {

namespace {
// Chords cut corners, so a higher count brings the lengths closer to the true curve, at the cost
// of a larger table and slower searches.
constexpr int kSamples = 32;  // per segment, for the length table and the nearest-point search
}

void SplineKnot::Describe(Fields<SplineKnot>& f) {
    f("position", &SplineKnot::position)("tangentIn", &SplineKnot::tangentIn)("tangentOut", &SplineKnot::tangentOut);
}

Spline::Spline(std::vector<SplineKnot> knots, SplineType type, bool closed)
    : knots_(std::move(knots)), type_(type), closed_(closed) {}

// The tangents are left at zero, so with the Bezier type each segment runs straight between its
// knots.
Spline Spline::Through(const std::vector<Vec3>& points, SplineType type) {
    std::vector<SplineKnot> knots;
    for (const Vec3& p : points) knots.push_back({p, {0, 0, 0}, {0, 0, 0}});
    return Spline(std::move(knots), type);
}

void Spline::SetType(SplineType type) {
    type_ = type;
    Invalidate();
}
void Spline::SetClosed(bool closed) {
    closed_ = closed;
    Invalidate();
}
void Spline::SetKnots(std::vector<SplineKnot> knots) {
    knots_ = std::move(knots);
    Invalidate();
}
void Spline::Add(const SplineKnot& knot) {
    knots_.push_back(knot);
    Invalidate();
}
void Spline::SetKnot(int index, const SplineKnot& knot) {
    if (index < 0 || index >= static_cast<int>(knots_.size())) return;
    knots_[index] = knot;
    Invalidate();
}

int Spline::SegmentCount() const {
    const int n = static_cast<int>(knots_.size());
    if (n < 2) return 0;
    // Closing adds a segment from the last knot back to the first: 4 knots give 3 segments open
    // and 4 closed.
    return closed_ ? n : n - 1;
}

const SplineKnot& Spline::KnotAt(int index) const {
    const int n = static_cast<int>(knots_.size());
    // The % operator keeps the sign of the dividend, so n is added before the second %: with 4
    // knots, -1 gives 3 and 4 gives 0. An empty list would divide by zero, so callers check for
    // segments first.
    return knots_[((index % n) + n) % n];
}

Vec3 Spline::SegmentPoint(int s, float u) const {
    const Vec3 p1 = KnotAt(s).position;
    const Vec3 p2 = KnotAt(s + 1).position;
    switch (type_) {
        case SplineType::Linear:
            return glm::mix(p1, p2, u);
        case SplineType::Bezier: {
            const Vec3 c1 = p1 + KnotAt(s).tangentOut;
            const Vec3 c2 = p2 + KnotAt(s + 1).tangentIn;
            const float v = 1 - u;
            return v * v * v * p1 + 3 * v * v * u * c1 + 3 * v * u * u * c2 + u * u * u * p2;
        }
        case SplineType::CatmullRom:
        default: {
            const int n = static_cast<int>(knots_.size());
            // Open ends get a mirrored phantom knot, so the curve starts along its first chord.
            const Vec3 p0 = (closed_ || s > 0) ? KnotAt(s - 1).position : 2.0f * p1 - p2;
            const Vec3 p3 = (closed_ || s + 2 < n) ? KnotAt(s + 2).position : 2.0f * p2 - p1;
            const float u2 = u * u, u3 = u2 * u;
            return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                           (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
        }
    }
}

Vec3 Spline::SegmentDerivative(int s, float u) const {
    const Vec3 p1 = KnotAt(s).position;
    const Vec3 p2 = KnotAt(s + 1).position;
    switch (type_) {
        case SplineType::Linear:
            return p2 - p1;
        case SplineType::Bezier: {
            const Vec3 c1 = p1 + KnotAt(s).tangentOut;
            const Vec3 c2 = p2 + KnotAt(s + 1).tangentIn;
            const float v = 1 - u;
            return 3 * v * v * (c1 - p1) + 6 * v * u * (c2 - c1) + 3 * u * u * (p2 - c2);
        }
        case SplineType::CatmullRom:
        default: {
            const int n = static_cast<int>(knots_.size());
            // Must pick the same phantom knots as SegmentPoint, or the tangent would no longer
            // match the curve at open ends.
            const Vec3 p0 = (closed_ || s > 0) ? KnotAt(s - 1).position : 2.0f * p1 - p2;
            const Vec3 p3 = (closed_ || s + 2 < n) ? KnotAt(s + 2).position : 2.0f * p2 - p1;
            return 0.5f * ((-p0 + p2) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                           3.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u * u);
        }
    }
}

void Spline::BuildTable() const {
    if (tableValid_) return;
    const int segments = SegmentCount();
    // One entry per sample plus a leading zero, with neighbouring segments sharing the entry at
    // their joint; 2 segments take 65. With no segments a single zero remains, so table_.back()
    // stays valid.
    table_.assign(static_cast<size_t>(segments) * kSamples + 1, 0.0f);
    float total = 0;
    Vec3 prev = segments > 0 ? SegmentPoint(0, 0) : Vec3(0);
    for (int s = 0; s < segments; ++s) {
        for (int i = 1; i <= kSamples; ++i) {
            const Vec3 p = SegmentPoint(s, static_cast<float>(i) / kSamples);
            total += glm::length(p - prev);
            prev = p;
            table_[static_cast<size_t>(s) * kSamples + i] = total;
        }
    }
    tableValid_ = true;
}

float Spline::Length() const {
    BuildTable();
    return table_.empty() ? 0.0f : table_.back();
}

void Spline::Locate(float t, int& segment, float& u) const {
    BuildTable();
    const int segments = SegmentCount();
    t = std::clamp(t, 0.0f, 1.0f);
    const float total = table_.back();
    if (total <= 0.0f) {
        // No length to go by: split t evenly between the segments.
        const float scaled = t * segments;
        // t = 1 would land one segment too far; the min keeps it on the last one with u = 1. With
        // 3 segments, t = 0.5 gives 1.5, so segment 1 and u = 0.5.
        segment = std::min(segments - 1, static_cast<int>(scaled));
        u = scaled - segment;
        return;
    }
    if (t >= 1.0f) {
        segment = segments - 1;
        u = 1.0f;
        return;
    }
    const float target = t * total;
    // The first entry beyond the target closes the interval, which steps over runs of equal
    // entries where the curve has no length. The table starts at 0 and the target is not negative,
    // so hi is at least 1 and lo is a valid index.
    const auto it = std::upper_bound(table_.begin(), table_.end(), target);
    const size_t hi = std::min(static_cast<size_t>(it - table_.begin()), table_.size() - 1);
    const size_t lo = hi - 1;
    const float span = table_[hi] - table_[lo];
    const float frac = span > 0 ? (target - table_[lo]) / span : 0.0f;
    segment = static_cast<int>(lo / kSamples);
    // With lo = 40 and frac = 0.5 this is segment 1 and u = 8.5 / 32, about 0.266.
    u = (static_cast<float>(lo % kSamples) + frac) / kSamples;
}

float Spline::FractionOf(int segment, float u) const {
    BuildTable();
    const float total = table_.back();
    if (total <= 0.0f) return (segment + u) / static_cast<float>(SegmentCount());
    const float pos = u * kSamples;
    // u = 1 gives pos = 32; holding i at 31 makes the remainder 1, so the result is the segment's
    // last entry and the read stays within the table.
    const int i = std::min(kSamples - 1, static_cast<int>(pos));
    const size_t base = static_cast<size_t>(segment) * kSamples + i;
    const float len = table_[base] + (table_[base + 1] - table_[base]) * (pos - i);
    return std::clamp(len / total, 0.0f, 1.0f);
}

Vec3 Spline::Evaluate(float t) const {
    if (knots_.empty()) return Vec3(0);
    if (SegmentCount() == 0) return knots_[0].position;
    if (t <= 0.0f) return knots_.front().position;
    if (t >= 1.0f) return closed_ ? knots_.front().position : knots_.back().position;
    int s;
    float u;
    Locate(t, s, u);
    return SegmentPoint(s, u);
}

Vec3 Spline::EvaluateTangent(float t) const {
    if (SegmentCount() == 0) return Vec3(0);
    int s;
    float u;
    Locate(t, s, u);
    const Vec3 d = SegmentDerivative(s, u);
    const float len = glm::length(d);
    // The derivative can vanish, for example at a Bezier knot with a zero tangent, and dividing by
    // its length would then give NaN.
    return len > 1e-8f ? d / len : Vec3(0);
}

float Spline::Nearest(const Vec3& point, Vec3* nearest) const {
    const int segments = SegmentCount();
    if (segments == 0) {
        if (nearest) *nearest = knots_.empty() ? Vec3(0) : knots_[0].position;
        return 0.0f;
    }
    int bestSeg = 0;
    float bestU = 0, bestD = std::numeric_limits<float>::max();
    // A coarse pass over the whole curve comes first: the distance can have several minima, and
    // the narrowing below looks within one small window.
    for (int s = 0; s < segments; ++s) {
        for (int i = 0; i <= kSamples; ++i) {
            const float u = static_cast<float>(i) / kSamples;
            const float d = glm::distance(SegmentPoint(s, u), point);
            if (d < bestD) {
                bestD = d;
                bestSeg = s;
                bestU = u;
            }
        }
    }
    // Narrow down around the best sample; keep the sample when the search does no better.
    float lo = std::max(0.0f, bestU - 1.0f / kSamples), hi = std::min(1.0f, bestU + 1.0f / kSamples);
    for (int iter = 0; iter < 40; ++iter) {
        const float a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (glm::distance(SegmentPoint(bestSeg, a), point) < glm::distance(SegmentPoint(bestSeg, b), point)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    const float refined = (lo + hi) * 0.5f;
    if (glm::distance(SegmentPoint(bestSeg, refined), point) < bestD) bestU = refined;
    if (nearest) *nearest = SegmentPoint(bestSeg, bestU);
    return FractionOf(bestSeg, bestU);
}

void Spline::Describe(Fields<Spline>& f) {
    // Writes go through the setters so that the table is invalidated along with the change.
    f.Property<std::vector<SplineKnot>>(
        "knots", [](const Spline& s) { return s.knots_; },
        [](Spline& s, std::vector<SplineKnot> k) { s.SetKnots(std::move(k)); });
    f.Property<SplineType>(
        "type", [](const Spline& s) { return s.type_; }, [](Spline& s, SplineType t) { s.SetType(t); });
    f.Property<bool>(
        "closed", [](const Spline& s) { return s.closed_; }, [](Spline& s, bool c) { s.SetClosed(c); });
}

}  // namespace engine
