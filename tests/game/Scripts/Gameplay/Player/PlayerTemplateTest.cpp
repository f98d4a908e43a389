/*
 * Builds the player from its JSON template, against the real content directory, and checks the
 * result from outside. One test asks the interact and animation components for what each carry
 * type needs. The other turns the carry rigs on and off and measures how far each hand bone is
 * from its target. The world is stepped after each switch and before each measurement, so that the
 * rigs have run by then.
 */
#include <gtest/gtest.h>

#include "Scripts/Gameplay/Animation/IKConstraintControllerBase.h"
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/anim/TwoBoneIK.h"
#include "support/TestWorld.h"

namespace {

class PlayerTemplateTest : public ::testing::Test {
protected:
    test::TestWorld world{test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR}};
    engine::SceneObject* Build() { return world.Build(std::string(R"({"template": "player/Player.json"})")); }
};

TEST_F(PlayerTemplateTest, ThePlayerHasItsHandsAndBodyWithAContainerAndARigForEveryCarryType) {
    engine::SceneObject* obj = Build();
    auto* player = obj->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->Interact.Get(), nullptr);
    ASSERT_NE(player->Animation.Get(), nullptr);
    EXPECT_NE(player->Animation->animator.Get(), nullptr);
    EXPECT_NE(player->Animation->ActionLayer(), nullptr);
    // The loop runs over the enum itself, so a carry type added later without a container or a rig
    // fails here under its own name.
    for (CarryType type : engine::EnumValues<CarryType>()) {
        SCOPED_TRACE(engine::EnumName(type));
        EXPECT_NE(player->Interact->GetCarryItemContainer(type), nullptr);
        EXPECT_NE(player->Animation->CarryIK(type), nullptr);
    }
}

// The rigs reach the model's bones, and switching one on moves the hand onto its target.
TEST_F(PlayerTemplateTest, ACarryRigPutsTheHandOnItsContainer) {
    engine::SceneObject* obj = Build();
    auto* animation = obj->GetComponent<Player>()->Animation.Get();
    engine::SceneObject* arms = &animation->Object();
    std::vector<engine::TwoBoneIK*> iks;
    // Component order decides which rig is which below: iks[0] serves the right hand, iks[1] and
    // iks[2] the two-hand carry. Reordering them in the template breaks the cases.
    for (const auto& c : arms->Components()) {
        if (auto* ik = dynamic_cast<engine::TwoBoneIK*>(c.get())) iks.push_back(ik);
    }
    ASSERT_EQ(iks.size(), 3u);
    for (engine::TwoBoneIK* ik : iks) {
        EXPECT_NE(ik->root.Get(), nullptr);
        EXPECT_NE(ik->mid.Get(), nullptr);
        EXPECT_NE(ik->tip.Get(), nullptr);
        EXPECT_NE(ik->target.Get(), nullptr);
    }
    const auto gap = [](engine::TwoBoneIK* ik) {
        return glm::length(ik->tip->GetTransform().Position() - ik->target->GetTransform().Position());
    };
    // The right hand's rig moves the first constraint, the two-hand rig the other two.
    const struct {
        CarryType type;
        std::vector<engine::TwoBoneIK*> moved;
    } cases[] = {{CarryType::RightHandLoose, {iks[0]}}, {CarryType::TwoHand, {iks[1], iks[2]}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        world.Step(2);
        // Starting more than 0.02 away shows that the closeness measured after the switch comes
        // from the rig and not from the pose itself.
        for (engine::TwoBoneIK* ik : c.moved) EXPECT_GT(gap(ik), 0.02f);
        animation->TryEnableCarryIK(c.type);
        world.Step(2);
        for (engine::TwoBoneIK* ik : c.moved) EXPECT_LT(gap(ik), 0.01f);
        animation->DisableAllCarryIK();
        world.Step(2);
        for (engine::TwoBoneIK* ik : iks) EXPECT_FLOAT_EQ(ik->Weight(), 0.0f);
    }
}

}  // namespace
