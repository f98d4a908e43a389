#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct AngleCase {
    Vec3 from, to, axis;
    float signedDegrees;
};

class SignedAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(SignedAngleTest, MeasuresTheTurnWithTheSignOfTheAxis) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.signedDegrees, 1e-3f);
    EXPECT_NEAR(Angle(c.from, c.to), std::fabs(c.signedDegrees), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Turns, SignedAngleTest,
                         ::testing::Values(AngleCase{kForward, kRight, kUp, 90},    // a right turn is positive
                                           AngleCase{kForward, -kRight, kUp, -90},  // a left turn negative
                                           AngleCase{kForward, kUp, kRight, -90},   // looking up is a negative pitch
                                           AngleCase{kForward, {0, -1, 1}, kRight, 45},         // down is positive
                                           AngleCase{kForward * 3.0f, kRight * 0.5f, kUp, 90},  // lengths do not matter
                                           AngleCase{kForward, -kForward, kUp, 180},
                                           AngleCase{kForward, {0, 0, 0}, kUp, 0},  // no direction, no angle
                                           AngleCase{{0, 0, 0}, {0, 0, 0}, kUp, 0}));

TEST(AngleAxisTest, TurnsTheWaySignedAngleMeasures) {
    for (float degrees : {-170.0f, -30.0f, 0.0f, 45.0f, 120.0f}) {
        const Vec3 turned = AngleAxis(degrees, kUp) * kForward;
        EXPECT_NEAR(SignedAngle(kForward, turned, kUp), degrees, 1e-3f) << degrees;
        test::ExpectNear(turned, EulerToQuat({0, degrees, 0}) * kForward);
    }
}

}  // namespace

namespace {

TEST(LookRotationTest, FacesTheDirectionWithWorldUp) {
    test::ExpectNear(engine::LookRotation({1, 0, 1}) * engine::kForward, glm::normalize(engine::Vec3(1, 0, 1)));
    test::ExpectNear(engine::LookRotation({1, 0, 1}) * engine::kUp, engine::kUp);
    test::ExpectNear(engine::QuatToEuler(engine::LookRotation({-1, 0, 0})), {0, 270, 0}, 1e-3f);
    // Straight up has no yaw to keep; the turn is still a pure look up.
    test::ExpectNear(engine::LookRotation(engine::kUp) * engine::kForward, engine::kUp);
    const engine::Quat none = engine::LookRotation({0, 0, 0});
    EXPECT_EQ(none, engine::IdentityQuat());
}

}  // namespace
