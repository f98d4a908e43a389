/*
 * Exercises helpers that place, fill, scale or spawn scene objects, each in a world of its own.
 * The timed ones are started by a call, advanced by stepping the world, and judged by the value
 * they write, a shader value or a scale, and by their callbacks where they take one. The particle
 * test also follows an object through the pool: taken out on play, returned when its component is
 * disabled, and taken again.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/Helper/BasicParticle.h"
#include "Scripts/Utils/Helper/ModelEmergingFillHelper.h"
#include "Scripts/Utils/Helper/PlayBasicParticleHelper.h"
#include "Scripts/Utils/Helper/PunchScaleHelper.h"
#include "Scripts/Utils/Helper/PushObjectTransformHelper.h"
#include "Scripts/Utils/SimplePool.h"
#include "engine/render/MeshView.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(SceneHelpersTest, PushObjectTransformHelperHoldsItsHandleAtTheContactOnTheGround) {
    test::TestWorld world;
    SceneObject* cleaner = CreateObject("Vacuum");
    SceneObject* handle = CreateObject("Handle", &cleaner->GetTransform());
    handle->GetTransform().SetLocalPosition({0, 1, -0.5f});
    auto* push = cleaner->AddComponent<PushObjectTransformHelper>();
    push->handlePoint = handle;
    push->offset = {0.1f, 0.2f};

    // Only the horizontal position of the contact is matched. Matching the height too would put
    // the body at 1.2 - 1 = 0.2, but it is expected to stay at 0.
    push->MatchContact({3, 1.2f, 4}, {1, 0, 0});

    const Transform& t = cleaner->GetTransform();
    test::ExpectNear(t.Forward(), {1, 0, 0});
    // The handle sits 0.5 m behind the body, so the body stands 0.5 m ahead of the contact, then
    // moves 0.2 along its forward and 0.1 to its right (now -z).
    test::ExpectNear(t.Position(), {3 + 0.5f + 0.2f, 0, 4 - 0.1f});
}

TEST(SceneHelpersTest, ModelEmergingFillHelperFillsAndClearsThroughTheShaderValue) {
    test::TestWorld world;
    SceneObject* bowl = CreateObject("Food");
    auto* view = bowl->AddComponent<MeshView>();
    auto* fill = bowl->AddComponent<ModelEmergingFillHelper>();
    fill->mainRenderer = view;
    fill->duration = 1;
    bool filled = false, cleared = false;
    // Lies outside the 0 to 1 range of the fill, so a value that was never written cannot pass for
    // a real one.
    float value = -1;

    fill->Fill([&] { filled = true; });
    world.StepSeconds(0.5);
    ASSERT_TRUE(view->TryGetValue(ModelEmergingFillHelper::Value, value));
    // The bounds are loose on purpose of the check: halfway through, the value has to be clearly
    // between empty and full, whatever the easing.
    EXPECT_GT(value, 0.2f);
    EXPECT_LT(value, 0.95f);
    // Brings the total to 1.1 s, past the 1 s duration, so the end value must be exactly 1 and the
    // callback must have run.
    world.StepSeconds(0.6);
    EXPECT_TRUE(filled);
    view->TryGetValue(ModelEmergingFillHelper::Value, value);
    EXPECT_FLOAT_EQ(value, 1);

    fill->Clear([&] { cleared = true; });
    world.StepSeconds(1.1);
    EXPECT_TRUE(cleared);
    view->TryGetValue(ModelEmergingFillHelper::Value, value);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST(SceneHelpersTest, PunchScaleRestartsFromScaleOneAndSpringsBack) {
    test::TestWorld world;
    SceneObject* cart = CreateObject("Cart");
    auto* punch = cart->AddComponent<PunchScaleHelper>();
    punch->punch = {0.5f, 0.5f, 0.5f};
    punch->duration = 0.4f;
    // A scale other than 1 is lost: Punch sets the scale to 1 at once, before any step, so the
    // object's rest scale has to be 1.
    cart->GetTransform().SetLocalScale({3, 3, 3});
    punch->Punch();
    EXPECT_EQ(cart->GetTransform().LocalScale(), Vec3(1));
    world.Step(3);
    EXPECT_GT(cart->GetTransform().LocalScale().x, 1.01f);
    punch->Punch();  // again mid-punch: from 1, not from where it was
    EXPECT_EQ(cart->GetTransform().LocalScale(), Vec3(1));
    // Longer than the 0.4 s duration counted from the second punch, so the spring has settled.
    world.StepSeconds(0.6);
    test::ExpectNear(cart->GetTransform().LocalScale(), Vec3(1), 1e-3f);
}

TEST(SceneHelpersTest, APlayedParticleGoesBackToThePoolWhenItIsSwitchedOff) {
    test::TestWorld world;
    SceneObject* prefab = CreateObject("Splash");
    // The template stays inactive so that the search for a live particle below finds the copy and
    // not the template.
    prefab->SetActive(false);
    prefab->AddComponent<BasicParticle>();
    auto* player = CreateObject("Splasher")->AddComponent<PlayBasicParticleHelper>();
    player->particle = prefab->GetComponent<BasicParticle>();
    // The pool is reached through static calls and not through the world, so it is emptied first
    // to make the stack counts start from 0.
    SimplePool::ClearPool();

    player->Play(Vec3(1, 2, 3));
    BasicParticle* live = FindFirst<BasicParticle>();  // the active copy, not the template
    ASSERT_NE(live, nullptr);
    SceneObject* copy = &live->Object();
    ASSERT_NE(copy, prefab);
    test::ExpectNear(copy->GetTransform().Position(), {1, 2, 3});
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 0);
    // Disabling the component is what ends a play: it deactivates the whole object and parks it on
    // the stack kept for its prefab, raising the count from 0 to 1.
    copy->GetComponent<BasicParticle>()->SetEnabled(false);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 1);
    // The next play takes the parked copy again.
    player->Play([] { return Vec3(0, 0, 5); });
    EXPECT_TRUE(copy->ActiveSelf());
    test::ExpectNear(copy->GetTransform().Position(), {0, 0, 5});
    // Leaves nothing from this world in the pool for a later test to pick up.
    SimplePool::ClearPool();
}

}  // namespace
