/*
 * Checks the object pool that parks despawned copies of a template and hands them out again, plus
 * one helper that switches child objects on and off. Spawn takes the oldest parked copy still
 * alive and makes a new one when none is left, while Despawn parks a pooled copy and destroys an
 * object that came from elsewhere. The pool is static state shared by the tests, so the fixture
 * clears it on both sides of each one.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/GameHelper.h"
#include "Scripts/Utils/SimplePool.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class SimplePoolTest : public ::testing::Test {
protected:
    SimplePoolTest() {
        SimplePool::ClearPool();
        world.Scene();
        prefab = CreateObject("Coin");
    }
    // The destructor body runs before the members are destroyed, so the pool is emptied while the
    // world still exists.
    ~SimplePoolTest() override { SimplePool::ClearPool(); }
    test::TestWorld world;
    SceneObject* prefab;
};

TEST_F(SimplePoolTest, DespawnedCopiesComeBackFirstInFirstOut) {
    SceneObject* a = SimplePool::Spawn(prefab, Vec3(1, 0, 0), IdentityQuat());
    SceneObject* b = SimplePool::Spawn(prefab);
    ASSERT_NE(a, b);
    EXPECT_NE(a->GetComponent<PoolMember>(), nullptr);
    SimplePool::Despawn(a);
    SimplePool::Despawn(b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 2);
    // a was parked first, so it returns first, active again and at the new position.
    EXPECT_EQ(SimplePool::Spawn(prefab, Vec3(0, 2, 0), IdentityQuat()), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FLOAT_EQ(a->GetTransform().Position().y, 2);
    EXPECT_EQ(SimplePool::Spawn(prefab), b);
}

TEST_F(SimplePoolTest, DespawningAnObjectNotFromAPoolDestroysIt) {
    Ref<SceneObject> loose = CreateObject("loose");
    SimplePool::Despawn(loose.Get());
    // The Ref reads as empty once this step has carried out the destroy.
    world.Step();
    EXPECT_FALSE(loose);
}

TEST_F(SimplePoolTest, SpawnSkipsAParkedCopyTheSceneDestroyed) {
    SimplePool::Preload(prefab, 2);
    ASSERT_EQ(SimplePool::GetStackCount(prefab), 2);
    SceneObject* first = SimplePool::Spawn(prefab);
    SceneObject* second = SimplePool::Spawn(prefab);
    SimplePool::Despawn(first);
    SimplePool::Despawn(second);
    // The destroyed copy is the one next in line, so Spawn has to pass over it to reach second.
    // After that the pool is empty and the next Spawn makes a new copy.
    Destroy(first);
    world.Step();
    EXPECT_EQ(SimplePool::Spawn(prefab), second);
    SceneObject* fresh = SimplePool::Spawn(prefab);
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, second);
}

TEST_F(SimplePoolTest, ClearAllPoolTypeDestroysParkedCopiesAndLogsUnknownTemplates) {
    SceneObject* other = CreateObject("Other");
    Ref<SceneObject> parked = SimplePool::Spawn(prefab);
    SimplePool::Despawn(parked.Get());
    LogCapture log;
    SimplePool::ClearAllPoolType(other);
    // The text is matched literally and has to change together with the pool's message.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "not ct,eturn"));
    SimplePool::ClearAllPoolType(prefab);
    world.Step();
    EXPECT_FALSE(parked);
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 0);
}

TEST(GameHelperTest, SetChildActiveGivesTheExceptionTheOppositeState) {
    test::TestWorld world;
    SceneObject* parent = CreateObject("p");
    for (int i = 0; i < 3; ++i) CreateObject("c", &parent->GetTransform());
    GameHelper::SetChildActive(parent, false, 1);
    EXPECT_FALSE(parent->Children()[0]->ActiveSelf());
    EXPECT_TRUE(parent->Children()[1]->ActiveSelf());
    EXPECT_FALSE(parent->Children()[2]->ActiveSelf());
    GameHelper::SetChildActive(nullptr, true, 0);  // nothing to do
}

}  // namespace
