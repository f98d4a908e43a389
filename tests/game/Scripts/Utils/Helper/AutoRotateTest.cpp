/*
 * Checks that an object turns at a given speed in degrees per second about one axis while its
 * other angles stay put. Each test sets a start pose, lets game time pass and compares the
 * resulting angles, or the rotation itself where angles are ambiguous.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Utils/Helper/AutoRotate.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(AutoRotateTest, TurnsAQuarterTurnASecondAboutItsAxisKeepingTheOthers) {
    test::TestWorld world;
    SceneObject* fan = CreateObject("Fan");
    fan->GetTransform().SetLocalEulerAngles({10, 0, 0});
    auto* rotate = fan->AddComponent<AutoRotate>();
    rotate->axis = RotateAxis::Y;
    rotate->speed = 90;
    world.StepSeconds(1);
    const Vec3 euler = fan->GetTransform().LocalEulerAngles();
    // At 50 frames a second one frame turns 1.8°, so this tolerance would catch a single frame too
    // many or too few.
    EXPECT_NEAR(euler.y, 90, 0.5f);
    EXPECT_NEAR(euler.x, 10, 0.01f);
    EXPECT_NEAR(euler.z, 0, 0.01f);
}

// Half a turn in two seconds about each axis, through ±90° about X too, where the same rotation
// reads back as other angles.
TEST(AutoRotateTest, TurnsHalfATurnInTwoSecondsAboutEveryAxis) {
    struct Case {
        RotateAxis axis;
        Vec3 start;
    };
    // Each start pose has 0 on the axis being turned, so the angle turned is also the final angle
    // on that axis.
    for (const Case& c : {Case{RotateAxis::X, {0, 30, 0}}, Case{RotateAxis::X, {0, 0, 0}},
                          Case{RotateAxis::Y, {10, 0, 20}}, Case{RotateAxis::Z, {10, 40, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        test::TestWorld world;
        SceneObject* fan = CreateObject("Fan");
        fan->GetTransform().SetLocalEulerAngles(c.start);
        auto* rotate = fan->AddComponent<AutoRotate>();
        rotate->axis = c.axis;
        rotate->speed = 90;
        // The axis value doubles as an index into the vector, so the enum must keep X, Y and Z as
        // 0, 1 and 2.
        const int i = static_cast<int>(c.axis);
        // Past 90° at 1.5 s, half a turn at 2 s.
        for (const float angle : {135.0f, 180.0f}) {
            // The steps add up: 1.5 s at 90° a second gives 135°, and 0.5 s more gives 180°.
            world.StepSeconds(angle == 135.0f ? 1.5 : 0.5);
            Vec3 expected = c.start;
            expected[i] = angle;
            const Quat want = EulerToQuat(expected);
            // A quaternion and its negative are the same rotation, hence the abs. The dot product
            // is the cosine of half the angle between the two, so 0.9995 allows about 3.6°.
            EXPECT_GT(std::abs(glm::dot(fan->GetTransform().LocalRotation(), want)), 0.9995f)
                << "at " << angle << ": " << fan->GetTransform().LocalEulerAngles().x << ", "
                << fan->GetTransform().LocalEulerAngles().y << ", " << fan->GetTransform().LocalEulerAngles().z;
        }
    }
}

// Turned by something else meanwhile, it keeps turning from the new pose.
TEST(AutoRotateTest, KeepsTheOtherAnglesSomethingElseSets) {
    test::TestWorld world;
    SceneObject* fan = CreateObject("Fan");
    auto* rotate = fan->AddComponent<AutoRotate>();
    rotate->axis = RotateAxis::Y;
    rotate->speed = 90;
    world.StepSeconds(0.5);
    // Only x is changed: y is read back at about 45 and written again, so another half second
    // brings it to 90.
    fan->GetTransform().SetLocalEulerAngles({20, fan->GetTransform().LocalEulerAngles().y, 0});
    world.StepSeconds(0.5);
    const Vec3 euler = fan->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(euler.x, 20, 0.01f);
    EXPECT_NEAR(euler.y, 90, 0.5f);
}

TEST(AutoRotateTest, DefaultsToTheZAxis) {
    test::TestWorld world;
    auto* rotate = CreateObject("Wheel")->AddComponent<AutoRotate>();
    rotate->speed = -45;
    world.StepSeconds(1);
    // Turning by -45° reads back as 315, since 360 - 45 = 315.
    EXPECT_NEAR(rotate->GetTransform().LocalEulerAngles().z, 315, 0.5f);
}

}  // namespace
