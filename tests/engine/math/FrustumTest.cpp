/*
 * Sweeps a grid of boxes through and around a tilted camera's view and asks both the frustum and
 * the camera whether each is visible. The camera's answer is the reference, once in perspective
 * and once in orthographic projection.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Frustum.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The planes must agree with the camera's own test, box by box, over a volume round the view.
TEST(FrustumTest, AgreesWithTheCameraOnBoxesAllRoundTheView) {
    test::TestWorld world;
    Screen::SetSize(1280, 720);
    Camera* cam = CreateObject("Camera")->AddComponent<Camera>();
    cam->GetTransform().SetPositionAndRotation({1, 2, 3}, EulerToQuat({10, 30, 0}));
    cam->farClipPlane = 40;
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        cam->orthographic = ortho;
        // Projection times view takes world space to clip space, so the planes come out in world
        // space like the boxes. It is built inside the loop because the projection differs between
        // the passes.
        const Frustum frustum(cam->ProjectionMatrix() * cam->ViewMatrix());
        int in = 0, out = 0;
        for (float x = -47.3f; x < 50; x += 3.7f) {
            for (float y = -31.1f; y < 32; y += 4.3f) {
                for (float z = -47.9f; z < 50; z += 3.9f) {
                    // The first size component varies with position, from 0.7 up to just under
                    // 1.7.
                    const Bounds box(Vec3(x, y, z), Vec3(0.7f + std::fabs(std::fmod(x * y, 2.0f)) * 0.5f, 1.3f, 0.9f));
                    const bool seen = cam->IsVisible(box);
                    ASSERT_EQ(frustum.Intersects(box), seen) << x << ", " << y << ", " << z;
                    ++(seen ? in : out);
                }
            }
        }
        // Both answers must be common, or a test that always says the same could pass.
        EXPECT_GT(in, 50);
        EXPECT_GT(out, 50);
    }
}

}  // namespace
