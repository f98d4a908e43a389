/*
 * Instantiates the bottle, toy and box templates from the content folder, checks each one's id,
 * carry type and physics parts, and then lets it drop onto a floor to see that it comes to rest.
 */
#include <gtest/gtest.h>

#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "engine/content/Content.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/World.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

struct TemplateCase {
    const char* path;
    const char* itemId;
    CarryType carryType;
};

TEST(ItemTemplatesTest, EachTemplateIsAPickableWithItsKindABodyAndAColliderAndRestsOnTheFloor) {
    for (const TemplateCase& c : {TemplateCase{"items/Bottle.json", "bottle", CarryType::RightHandLoose},
                                  TemplateCase{"items/Toy.json", "toy", CarryType::RightHandLoose},
                                  TemplateCase{"items/Box.json", "box", CarryType::TwoHand}}) {
        SCOPED_TRACE(c.path);
        // Each template gets a fresh world, so an item from an earlier case cannot be in the way
        // of the next one's fall.
        test::TestWorld world(test::TestWorld::Options{.contentDir = HEARTH_CONTENT_DIR});
        test::Floor(10);
        SceneObject* obj = Instantiate(world.Runtime().GetContent().LoadTemplate(c.path));
        obj->GetTransform().SetPosition({0, 0.5f, 0});
        auto* item = obj->GetComponent<BasicPickableItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemId(), c.itemId);
        EXPECT_EQ(item->GetCarryType(), c.carryType);
        ASSERT_TRUE(item->physicAgent);
        EXPECT_TRUE(item->physicAgent->col);
        EXPECT_TRUE(item->physicAgent->rgBody);
        EXPECT_TRUE(item->highlight);
        EXPECT_FALSE(item->highlight->Enabled());
        EXPECT_TRUE(item->CanRemove());
        world.StepSeconds(2);
        const Vec3 at = obj->GetTransform().Position();
        // The item starts at 0.5: being below 0.3 shows that it fell, and being above 0.05 that
        // the floor stopped it.
        EXPECT_GT(at.y, 0.05f);
        EXPECT_LT(at.y, 0.3f);
    }
}

}  // namespace
