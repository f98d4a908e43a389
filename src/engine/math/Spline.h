#pragma once
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class Fields;

ENGINE_ENUM(SplineType, int, CatmullRom, Bezier, Linear)

// One control point. Bezier splines use the tangents (offsets from the position); the other
// kinds ignore them.
struct SplineKnot {
    Vec3 position{0, 0, 0};
    Vec3 tangentIn{0, 0, 0};
    Vec3 tangentOut{0, 0, 0};

    static void Describe(Fields<SplineKnot>& f);
};

// A curve through knots, evaluated by the fraction t of its length (0 is the first knot, 1 the
// last, or the first again when closed). Catmull-Rom passes through every knot.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<SplineKnot> knots, SplineType type = SplineType::CatmullRom, bool closed = false);
    static Spline Through(const std::vector<Vec3>& points, SplineType type = SplineType::CatmullRom);

    SplineType Type() const { return type_; }
    void SetType(SplineType type);
    bool Closed() const { return closed_; }
    void SetClosed(bool closed);
    const std::vector<SplineKnot>& Knots() const { return knots_; }
    void SetKnots(std::vector<SplineKnot> knots);
    void Add(const SplineKnot& knot);
    void SetKnot(int index, const SplineKnot& knot);
    int SegmentCount() const;

    Vec3 Evaluate(float t) const;
    // The unit direction of travel at t (zero for a spline without length).
    Vec3 EvaluateTangent(float t) const;
    float Length() const;
    // The t of the point nearest to `point`; the point itself goes to `nearest` when given.
    float Nearest(const Vec3& point, Vec3* nearest = nullptr) const;

    static void Describe(Fields<Spline>& f);

private:
    // A point on one segment at its own parameter u in [0, 1], and its derivative.
    Vec3 SegmentPoint(int segment, float u) const;
    Vec3 SegmentDerivative(int segment, float u) const;
    const SplineKnot& KnotAt(int index) const;
    void Invalidate() { tableValid_ = false; }
    void BuildTable() const;
    // Segment and local parameter of a fraction of the length.
    void Locate(float t, int& segment, float& u) const;
    float FractionOf(int segment, float u) const;

    std::vector<SplineKnot> knots_;
    SplineType type_ = SplineType::CatmullRom;
    bool closed_ = false;
    // Cumulative length at evenly spaced samples of every segment.
    mutable std::vector<float> table_;
    mutable bool tableValid_ = false;
};

}  // namespace engine
