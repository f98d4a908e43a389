/*
 * Checks that setting a layer covers a whole object tree and that a reset gives each object back
 * its own earlier layer. The manager remembers an object's layer the first time it meets it and
 * forgets it on reset, so repeated sets need only one reset.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/Helper/LayerManager.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

TEST(LayerManagerTest, ResetRestoresTheLayersFromBeforeTheFirstSetChildrenIncluded) {
    test::TestWorld world;
    SceneObject* item = CreateObject("Item");
    SceneObject* child = CreateObject("Handle", &item->GetTransform());
    SceneObject* grandChild = CreateObject("Cap", &child->GetTransform());
    item->layer = 0;
    child->layer = 4;
    grandChild->layer = 5;
    LayerManager* layers = LayerManager::Instance();
    ASSERT_NE(layers, nullptr);

    layers->SetLayer(item, 8);
    EXPECT_EQ(item->layer, 8);
    EXPECT_EQ(grandChild->layer, 8);
    // This second set must not overwrite what was remembered, or the reset would bring back 8
    // instead of 0, 4 and 5.
    layers->SetLayer(item, 9);
    EXPECT_EQ(child->layer, 9);

    layers->ResetLayer(item);
    EXPECT_EQ(item->layer, 0);
    EXPECT_EQ(child->layer, 4);
    EXPECT_EQ(grandChild->layer, 5);
    EXPECT_FALSE(layers->HasRemembered(child));
    // Nothing is remembered any more, so a second reset leaves the layers alone.
    item->layer = 3;
    layers->ResetLayer(item);
    EXPECT_EQ(item->layer, 3);
}

TEST(LayerManagerTest, AChildAddedAfterTheSetIsRememberedOnTheNextSet) {
    test::TestWorld world;
    SceneObject* item = CreateObject("Item");
    LayerManager* layers = LayerManager::Instance();
    layers->SetLayer(item, 8);
    SceneObject* late = CreateObject("Late", &item->GetTransform());
    late->layer = 6;
    // The item is already remembered with 0, but the late child is met here for the first time, so
    // its 6 is stored before it becomes 9.
    layers->SetLayer(item, 9);
    layers->ResetLayer(item);
    EXPECT_EQ(item->layer, 0);
    EXPECT_EQ(late->layer, 6);
}

}  // namespace
