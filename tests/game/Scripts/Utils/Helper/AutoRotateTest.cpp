#include <gtest/gtest.h>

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
    EXPECT_NEAR(euler.y, 90, 0.5f);
    EXPECT_NEAR(euler.x, 10, 0.01f);
    EXPECT_NEAR(euler.z, 0, 0.01f);
}

TEST(AutoRotateTest, DefaultsToTheZAxis) {
    test::TestWorld world;
    auto* rotate = CreateObject("Wheel")->AddComponent<AutoRotate>();
    rotate->speed = -45;
    world.StepSeconds(1);
    EXPECT_NEAR(rotate->GetTransform().LocalEulerAngles().z, 315, 0.5f);
}

}  // namespace
