/*
 * Checks how a spline is evaluated, measured and searched for its nearest point, where the
 * parameter runs from 0 to 1 by length. Simple shapes such as a straight line and a unit square
 * give results that can be worked out by hand. The last test puts a spline on a moved and scaled
 * object, where the same queries take and return world positions.
 */
#include <gtest/gtest.h>

#include "engine/math/Spline.h"
#include "engine/math/SplineContainer.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

using test::ExpectNear;

// The first vector of each knot is its position; the other two point in opposite directions.
std::vector<SplineKnot> Knots() {
    return {{{0, 0, 0}, {0, 0, -1}, {0, 0, 1}},
            {{2, 1, 3}, {-1, 0, 0}, {1, 0, 0}},
            {{5, 0, 1}, {0, 1, 0}, {0, -1, 0}},
            {{6, 2, -2}, {0, 0, 1}, {0, 0, -1}}};
}

TEST(SplineTest, EndsAreTheEndKnotsAndEveryKnotIsItsOwnNearestPoint) {
    for (SplineType type : {SplineType::CatmullRom, SplineType::Bezier, SplineType::Linear}) {
        SCOPED_TRACE(EnumName(type));
        const Spline spline(Knots(), type);
        ExpectNear(spline.Evaluate(0), {0, 0, 0});
        ExpectNear(spline.Evaluate(1), {6, 2, -2});
        for (const auto& k : spline.Knots()) {
            Vec3 nearest;
            spline.Nearest(k.position, &nearest);
            ExpectNear(nearest, k.position, 1e-3f);
        }
        EXPECT_GT(spline.Length(), 0);
    }
    // Catmull-Rom passes through its middle knots too.
    const Spline cr(Knots());
    // Nearest also returns the parameter, and evaluating there must lead back to the knot.
    const float t = cr.Nearest({2, 1, 3});
    ExpectNear(cr.Evaluate(t), {2, 1, 3}, 1e-3f);
}

TEST(SplineTest, AStraightSplineHasItsLengthTangentAndNearestPoint) {
    // The segments are 4 and 6 long, so halfway by length is x = 5, while halfway by knots would
    // be x = 4.
    const Spline line = Spline::Through({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(line.Length(), 10, 1e-3);
    ExpectNear(line.Evaluate(0.5f), {5, 0, 0}, 1e-2f);  // t runs by length
    ExpectNear(line.EvaluateTangent(0.3f), {1, 0, 0});
    Vec3 nearest;
    // The point drops straight onto the line at x = 7, and 7 of 10 gives t = 0.7.
    const float t = line.Nearest({7, 3, 0}, &nearest);
    ExpectNear(nearest, {7, 0, 0}, 1e-2f);
    EXPECT_NEAR(t, 0.7f, 1e-3);
}

TEST(SplineTest, AClosedSplineComesBackToItsStart) {
    // The closing flag adds a fourth side, from the last knot back to the first. At 0.875 the
    // distance is 3.5 of 4, halfway along that side.
    const Spline loop({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 1}}, {{0, 0, 1}}}, SplineType::Linear, true);
    EXPECT_NEAR(loop.Length(), 4, 1e-4);
    ExpectNear(loop.Evaluate(0.875f), {0, 0, 0.5f});
    ExpectNear(loop.Evaluate(1), {0, 0, 0});
}

TEST(SplineContainerTest, KnotsAreInTheObjectsSpace) {
    test::TestWorld world;
    SceneObject* obj = CreateObject("Path");
    obj->GetTransform().SetPosition({10, 0, 0});
    obj->GetTransform().SetLocalScale({2, 1, 1});
    auto* path = obj->AddComponent<SplineContainer>();
    path->spline = Spline::Through({{0, 0, 0}, {1, 0, 0}}, SplineType::Linear);
    // Local x = 1 is doubled by the scale and shifted by 10, giving 12; the length doubles as
    // well. World x = 11 is therefore halfway along.
    ExpectNear(path->EvaluatePosition(1), {12, 0, 0});
    EXPECT_NEAR(path->Length(), 2, 1e-4);
    Vec3 nearest;
    EXPECT_NEAR(path->Nearest({11, 5, 0}, &nearest), 0.5f, 1e-3);
    ExpectNear(nearest, {11, 0, 0}, 1e-3f);
}

}  // namespace
