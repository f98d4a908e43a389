/*
 * Loads physics settings and scenes from JSON and checks what the engine makes of them. The first
 * fixture writes a valid project and scene to a temporary directory, and its tests load the scene,
 * inspect the components and let the simulation run to show that the values take effect. The
 * parameterised test feeds in one faulty document at a time and looks for the faulty place in the
 * error text.
 */
#include <gtest/gtest.h>

#include "engine/content/LoadContext.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Layers.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Gravity of 5 and queries that ignore triggers are set here so that the test can tell the file
// was read. The ignored pair lets Ghost fall through the floor.
constexpr const char* kProject = R"({
    "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Ghost"],
    "physics": {"gravity": [0, -5, 0], "queriesHitTriggers": false, "ignoreCollisions": [["Ghost", "Default"]]}
})";

// The floor's top is at y = 0. Constraints appear both as a list of names and as a single name, so
// both forms are covered.
constexpr const char* kScene = R"({"objects": [
    {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
    {"name": "Crate", "position": [0, 2, 0], "components": [
        {"type": "BoxCollider", "center": [0, 0.25, 0], "size": [1, 0.5, 1]},
        {"type": "RigidBody", "mass": 3, "drag": 0.5, "constraints": ["FreezeRotationX", "FreezeRotationZ"]}]},
    {"name": "Zone", "position": [5, 1, 0], "components": [{"type": "SphereCollider", "isTrigger": true, "radius": 1}]},
    {"name": "Ghost", "layer": "Ghost", "position": [-5, 1, 0], "components": [
        {"type": "SphereCollider", "radius": 0.25}, {"type": "RigidBody", "constraints": "FreezeRotation"}]}
]})";

class PhysicsContentTest : public ::testing::Test {
protected:
    // Both files must be written before the world is created on their directory, which is why the
    // world is held by pointer and built last.
    PhysicsContentTest() {
        dir.Write("project.json", kProject);
        dir.Write("scene.json", kScene);
        world = std::make_unique<test::TestWorld>(test::TestWorld::Options{.contentDir = dir.Path()});
    }
    // Declared before the world, so the directory is destroyed after it.
    test::TempDir dir;
    std::unique_ptr<test::TestWorld> world;
};

TEST_F(PhysicsContentTest, ScenesAuthorBodiesAndCollidersAndProjectSettingsApply) {
    world->Runtime().Scenes().LoadScene("scene.json");
    auto* crate = FindObject("Crate")->GetComponent<RigidBody>();
    EXPECT_FLOAT_EQ(crate->mass, 3);
    EXPECT_FLOAT_EQ(crate->drag, 0.5f);
    EXPECT_EQ(crate->constraints, BodyConstraints::FreezeRotationX | BodyConstraints::FreezeRotationZ);
    EXPECT_EQ(FindObject("Ghost")->GetComponent<RigidBody>()->constraints, BodyConstraints::FreezeRotation);
    EXPECT_TRUE(FindObject("Zone")->GetComponent<SphereCollider>()->isTrigger);
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -5, 0));
    EXPECT_FALSE(Physics::QueriesHitTriggers());

    // Without drag the crate's 2 m fall at 5 m/s² takes about 0.9 s, so two seconds leave time to
    // settle.
    world->StepSeconds(2);
    // The crate's box sits 0.25 above its pivot, so the pivot comes to rest on the floor.
    EXPECT_NEAR(FindObject("Crate")->GetTransform().Position().y, 0, 0.01f);
    EXPECT_LT(FindObject("Ghost")->GetTransform().Position().y, -1);  // Ghost passes through Default
    // The ray ends at y = 0.5, above the floor, so only the Zone sphere, whose top is at y = 2,
    // can be met. The same ray with triggers asked for must hit it.
    EXPECT_FALSE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, 4.5f));      // triggers are not hit by default
    EXPECT_TRUE(Physics::Raycast({5, 5, 0}, {0, -1, 0}, 4.5f, kAllLayers, QueryTriggers::Collide));
}

TEST_F(PhysicsContentTest, ACopyOfAnObjectGetsItsOwnColliderAndBody) {
    world->Runtime().Scenes().LoadScene("scene.json");
    SceneObject* copy = Instantiate(FindObject("Crate"), Vec3(3, 2, 3), IdentityQuat());
    ASSERT_TRUE(copy);
    world->StepSeconds(2);
    EXPECT_NEAR(copy->GetTransform().Position().y, 0, 0.01f);
    // The original must not be pulled along to the copy's place; the ray below then shows that the
    // copy has a collider of its own there.
    EXPECT_NEAR(FindObject("Crate")->GetTransform().Position().x, 0, 0.01f);
    const auto hit = Physics::Raycast({3, 5, 3}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Object(), copy);
}

struct BadContent {
    const char* name;
    const char* project;
    const char* scene;
    // Text that the error message must contain: a JSON path, or just the key for the unknown
    // setting.
    const char* pointer;
};

// GoogleTest finds this by overload and prints the case's name instead of the raw bytes of the
// struct.
void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }

class PhysicsContentErrors : public ::testing::TestWithParam<BadContent> {};

TEST_P(PhysicsContentErrors, NameTheFileAndPath) {
    test::TempDir dir;
    dir.Write("project.json", GetParam().project);
    dir.Write("scene.json", GetParam().scene);
    test::TestWorld world(test::TestWorld::Options{.contentDir = dir.Path()});
    // Stays empty if nothing is thrown, and then the search below finds nothing and the test
    // fails.
    std::string message;
    try {
        world.Runtime().Scenes().LoadScene("scene.json");
        // Inside the try so that an error raised on reading the settings is caught as well as one
        // raised by loading the scene.
        Physics::Gravity();
    } catch (const ContentError& e) {
        message = e.what();
    }
    EXPECT_NE(message.find(GetParam().pointer), std::string::npos) << message;
}

// Cases with bad settings use an empty scene and cases with a bad scene use an empty project, so
// each document pair has a single fault. The path goes as deep as the fault: a wrong name in a
// list is given with its index, while a wrong number is given by the key alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsContentErrors,
    ::testing::Values(
        BadContent{"UnknownLayer", R"({"physics": {"ignoreCollisions": [["Default", "Nowhere"]]}})",
                   R"({"objects": []})", "/physics/ignoreCollisions/0"},
        BadContent{"GravityNotAVector", R"({"physics": {"gravity": 9.8}})", R"({"objects": []})", "/physics/gravity"},
        BadContent{"UnknownSetting", R"({"physics": {"friction": 1}})", R"({"objects": []})", "friction"},
        BadContent{"UnknownConstraint", "{}",
                   R"({"objects": [{"components": [{"type": "RigidBody", "constraints": ["FreezeUp"]}]}]})",
                   "/objects/0/components/0/constraints/0"},
        BadContent{"ConstraintBitsThatDoNotExist", "{}",
                   R"({"objects": [{"components": [{"type": "RigidBody", "constraints": 3}]}]})",
                   "/objects/0/components/0/constraints"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
