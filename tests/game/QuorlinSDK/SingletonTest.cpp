/*
 * Checks how singletons are found, created, kept and refused over the life of a runtime. The
 * fixture starts a world whose content directory holds one empty scene, so a test can load that
 * scene and see which objects outlive it. That load tells the two singleton bases apart: one
 * instance is kept, the other goes and is made again on request. Shutting the runtime down gives
 * the quit state, and one test then builds a second world to show that the state starts afresh.
 */
#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/GameManager.h"
#include "engine/runtime/SceneManager.h"
#include "support/TestWorld.h"

using namespace engine;

class TestManager : public Singleton<TestManager> {};
class TestSceneManager : public QLSingletonDestroy<TestSceneManager> {};
class TestUser : public QLMonoBehaviour {};
// Skips the creation hook, so placed copies do not register themselves and Instance must search.
class TwinManager : public Singleton<TwinManager> {
public:
    void OnCreate() override {}
};

namespace {

// The directory is declared before the world, so on teardown the world goes first, while its
// content still exists. The world is held by pointer because the scene file must be written before
// it starts, and because a test may end it early.
class SingletonTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::unique_ptr<test::TestWorld> world;
    SingletonTest() {
        dir.Write("empty.json", R"({"objects": []})");
        world = std::make_unique<test::TestWorld>(test::TestWorld::Options{.contentDir = dir.Path()});
        world->Scene();
    }
};

TEST_F(SingletonTest, GmReadBeforeTheManagerExistsIsNullAndCreatesNothing) {
    auto* user = CreateObject("user")->AddComponent<TestUser>();
    EXPECT_EQ(user->Gm(), nullptr);
    EXPECT_EQ(FindFirst<GameManager>(), nullptr);
    // The same component has just read null, so finding the manager now shows that the earlier
    // miss was not remembered.
    GameManager* gm = CreateObject("gm")->AddComponent<GameManager>();
    EXPECT_EQ(user->Gm(), gm);
}

TEST_F(SingletonTest, MissingInstanceIsCreatedWithItsNameAndSurvivesASceneLoad) {
    TestManager* made = TestManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Object().name, "(singleton) TestManager");
    world->Runtime().Scenes().LoadScene("empty.json");
    EXPECT_EQ(TestManager::Instance(), made);
    EXPECT_TRUE(IsKeptAcrossScenes(&made->Object()));
}

TEST_F(SingletonTest, TwoPlacedInstancesLogTheErrorAndOneIsReturned) {
    auto* a = CreateObject("a")->AddComponent<TwinManager>();
    auto* b = CreateObject("b")->AddComponent<TwinManager>();
    LogCapture log;
    TwinManager* got = TwinManager::Instance();
    EXPECT_TRUE(got == a || got == b);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                             "Reopening the scene might fix it."));
    EXPECT_TRUE(Ref<TwinManager>(a) && Ref<TwinManager>(b));  // nothing is destroyed
}

TEST_F(SingletonTest, AfterQuitInstanceIsNullWithTheWarningAndHasInstanceIsFalse) {
    // Made before the shutdown so that its object still exists afterwards: the null below then
    // comes from the quit state, not from a missing object.
    TestManager* made = TestManager::Instance();
    world->Runtime().Shutdown();
    LogCapture log;
    EXPECT_EQ(TestManager::Instance(), nullptr);
    EXPECT_FALSE(TestManager::HasInstance());
    EXPECT_TRUE(static_cast<bool>(Ref<TestManager>(made)));  // the object is still there
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Singleton] Instance 'TestManager' already destroyed on application quit. Won't create "
                             "again - returning null."));
}

TEST_F(SingletonTest, AQuitInOneRuntimeDoesNotLeakIntoTheNext) {
    TestManager::Instance();
    world->Runtime().Shutdown();
    world.reset();
    test::TestWorld fresh;
    EXPECT_FALSE(TestManager::ApplicationIsQuitting());
    EXPECT_NE(TestManager::Instance(), nullptr);
}

TEST_F(SingletonTest, SceneBoundSingletonGoesWithItsSceneAndIsMadeAgain) {
    TestSceneManager* first = TestSceneManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(IsKeptAcrossScenes(&first->Object()));
    world->Runtime().Scenes().LoadScene("empty.json");
    EXPECT_FALSE(TestSceneManager::HasInstance());
    // Not compared with first: the old object is gone and its address may be used again, so equal
    // or different pointers would prove nothing.
    TestSceneManager* second = TestSceneManager::Instance();
    EXPECT_NE(second, nullptr);
}

}  // namespace
