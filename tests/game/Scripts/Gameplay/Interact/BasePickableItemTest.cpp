/*
 * Tests the life of a pickable item: picked into a hand container, then thrown, dropped, unpicked
 * or removed, with its body, collider, layers and parent checked at each stage. Items take their
 * id and their picked and unpicked events from a config owned by the fixture, which counts those
 * events. A throw arms the item to hit, and the first hit, coming to rest, a pick or a drop
 * disarms it. Where timing or collisions matter, the tests step the world between calls, and the
 * rest check the state straight after the call.
 */
#include <gtest/gtest.h>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/Interfaces/IHittable.h"
#include "Scripts/Utils/Layer.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "support/GameUi.h"
#include "support/PhysicsScene.h"
#include "support/PlayerHands.h"

using namespace engine;

namespace {

// Counts the hits it takes.
class TestHittable : public Component, public IHittable {
public:
    int hits = 0;
    void OnHit() override { ++hits; }
};

// Members are built in declaration order, so the game is there before the hands, and the config
// outlives neither the game nor the listeners' counters by accident of order: the destructor body
// unhooks the listeners while the members still exist.
class BasePickableItemTest : public ::testing::Test {
protected:
    BasePickableItemTest() {
        config.itemId = "toy";
        config.onItemPicked.Add(this, [this] { ++picked; });
        config.onItemUnpicked.Add(this, [this] { ++unpicked; });
    }
    ~BasePickableItemTest() override {
        config.onItemPicked.Remove(this);
        config.onItemUnpicked.Remove(this);
    }
    // Body, Col and Model dereference without a check, so the item needs a RigidBody, a Collider
    // and a first child. Model is that child, checked apart from the root because a layer belongs
    // to a single object.
    RigidBody& Body(BasePickableItem* item) { return *item->GetComponent<RigidBody>(); }
    Collider& Col(BasePickableItem* item) { return *item->GetComponent<Collider>(); }
    SceneObject& Model(BasePickableItem* item) { return item->GetTransform().GetChild(0)->Object(); }

    test::GameUi game;
    PickableItemConfig config;
    test::PlayerHands hands;
    int picked = 0;
    int unpicked = 0;
};

TEST_F(BasePickableItemTest, PickPutsTheItemInTheHandContainer) {
    auto* toy = hands.MakeItem("Toy", &config);
    // The offset becomes the item's local position in the container, so moving the hand carries
    // the item with it.
    toy->offsetPosOnHand = {0.1f, 0, 0.2f};
    Transform* hand = hands.Container(CarryType::RightHandLoose);
    game.world.Step();

    toy->Pick(hand);
    game.world.Step();

    EXPECT_TRUE(toy->IsInHand());
    // In the hand the item follows its parent: physics must not move the body, and the disabled
    // collider cannot push against things.
    EXPECT_TRUE(Body(toy).isKinematic);
    EXPECT_FALSE(Col(toy).Enabled());
    EXPECT_EQ(toy->GetTransform().Parent(), hand);
    test::ExpectNear(toy->GetTransform().LocalPosition(), {0.1f, 0, 0.2f});
    test::ExpectNear(toy->GetTransform().LocalRotation() * kForward, {0, 0, -1});  // turned 180° about y
    EXPECT_EQ(toy->Object().layer, Layer::FPV());
    EXPECT_EQ(Model(toy).layer, Layer::FPV());
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(game.PlaysOf(ConfigManager::Instance()->audioCfg->GetAudio(TypeSound::PickItem)), 1);
}

TEST_F(BasePickableItemTest, ThrowPushesAlongTheThrowTransformAndRestoresTheLayers) {
    auto* toy = hands.MakeItem("Toy", &config);
    // With gravity on, the step after the throw would already have pulled the vertical speed below
    // the 2.5 expected further down.
    Body(toy).useGravity = false;
    game.world.Step();
    toy->Pick(hands.Container(CarryType::RightHandLoose));
    game.world.Step();
    SceneObject* aim = CreateObject("Aim");
    aim->GetTransform().SetEulerAngles({0, 90, 0});  // forward +x, up +y

    toy->Throw(&aim->GetTransform());
    game.world.Step();

    EXPECT_FALSE(toy->IsInHand());
    EXPECT_TRUE(toy->CanHit());
    EXPECT_EQ(toy->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(Body(toy).isKinematic);
    EXPECT_TRUE(Col(toy).Enabled());
    // The push is 4 along the transform's forward and 2.5 along its up. With a yaw of 90° forward
    // is +x, which gives (4, 2.5, 0).
    test::ExpectNear(Body(toy).Velocity(), {4, 2.5f, 0}, 1e-3f);
    // Pick moved both the root and its model to the first-person layer, so both have to come back
    // to 9.
    EXPECT_EQ(toy->Object().layer, 9);
    EXPECT_EQ(Model(toy).layer, 9);
    EXPECT_EQ(unpicked, 1);
}

// Unlike Throw, Unpick keeps the parent and the kinematic body. It raises the unpicked event and
// restores layers and collider, but a caller who wants the item to fall must still release it.
TEST_F(BasePickableItemTest, UnpickLeavesTheItemInTheHandButRestoresLayersAndCollider) {
    auto* toy = hands.MakeItem("Toy", &config);
    Transform* hand = hands.Container(CarryType::RightHandLoose);
    toy->Pick(hand);
    toy->Unpick();
    EXPECT_EQ(toy->GetTransform().Parent(), hand);
    EXPECT_TRUE(Col(toy).Enabled());
    EXPECT_TRUE(Body(toy).isKinematic);
    EXPECT_EQ(toy->Object().layer, 9);
    EXPECT_EQ(unpicked, 1);
}

TEST_F(BasePickableItemTest, CanInteractFollowsLoadingAndWhatTheHandsHold) {
    auto* toy = hands.MakeItem("Toy", &config);
    auto* held = hands.MakeItem("Held", &config);
    auto* stuck = hands.MakeItem<test::TestStuckItem>("Stuck", &config);
    InteractData& data = hands.data;
    EXPECT_TRUE(toy->CanInteract(&data));
    // Loading makes the item unavailable in two ways: CanInteract refuses it and its collider is
    // switched off.
    toy->HandleStartLoad();
    EXPECT_FALSE(toy->CanInteract(&data));
    EXPECT_FALSE(Col(toy).Enabled());
    toy->HandleEndLoad();
    EXPECT_TRUE(toy->CanInteract(&data));
    // A held item does not block a pick by itself. What counts is whether it can be thrown, since
    // it has to leave the hand first: the plain item allows the pick and the stuck one refuses it.
    data.AssignCarryingItem(held);
    EXPECT_TRUE(toy->CanInteract(&data));
    data.AssignCarryingItem(stuck);
    EXPECT_FALSE(toy->CanInteract(&data));
}

TEST_F(BasePickableItemTest, InteractWithAThrowableHeldDropsItThenStartsThePick) {
    auto* held = hands.MakeItem("Held", &config);
    auto* toy = hands.MakeItem("Toy", &config);
    InteractData& data = hands.data;
    held->Pick(hands.Container(CarryType::RightHandLoose));
    data.SetCarryingItem(held, true);

    toy->Interact(&data);

    EXPECT_FALSE(held->IsInHand());
    EXPECT_EQ(held->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(Body(held).isKinematic);
    // The hands' data names the new item at once, before it is in the hand. Until the gesture's
    // event arrives, CarryingItem and IsInHand therefore disagree.
    EXPECT_EQ(data.CarryingItem(), toy);
    EXPECT_TRUE(hands.Triggered("PickRightHand"));
    EXPECT_FALSE(toy->IsInHand());  // it enters the hand with the gesture's event
}

TEST_F(BasePickableItemTest, InteractWithANonThrowableHeldDoesNothing) {
    auto* stuck = hands.MakeItem<test::TestStuckItem>("Stuck", &config);
    auto* toy = hands.MakeItem("Toy", &config);
    hands.data.SetCarryingItem(stuck, true);
    // Counted after SetCarryingItem, so that only what Interact raises could change the number.
    const size_t raises = hands.raisedWith.size();
    toy->Interact(&hands.data);
    EXPECT_EQ(hands.data.CarryingItem(), stuck);
    EXPECT_EQ(hands.raisedWith.size(), raises);
}

// A thrown toy flies into a wall that can be hit, bounces back onto the floor and is thrown at the
// wall again after a plain drop.
TEST_F(BasePickableItemTest, AThrownItemHitsAHittableOnceOnly) {
    test::Floor(30);
    // The wall is 0.5 deep around z = 4, so its near face is at 3.75. Thrown from z = 2 at 4 m/s
    // forward, the toy covers the 1.75 m in under half a second, well within the two seconds
    // stepped below.
    SceneObject* wall = test::StaticBox("Wall", {0, 1, 4}, {6, 2, 0.5f});
    auto* hittable = wall->AddComponent<TestHittable>();
    auto* toy = hands.MakeItem("Toy", &config, {0, 1, 0});
    SceneObject* aim = CreateObject("Aim");
    game.world.Step();

    toy->Pick(hands.Container(CarryType::RightHandLoose));
    // Detached from the hand first, so the throw starts from a fixed place in front of the wall
    // and not from the container.
    toy->GetTransform().SetParent(nullptr, true);
    toy->GetTransform().SetPosition({0, 1, 2});
    toy->Throw(&aim->GetTransform());
    game.world.StepSeconds(2);
    EXPECT_EQ(hittable->hits, 1);
    EXPECT_FALSE(toy->CanHit());

    // Lying against the wall or dropped onto it, the toy no longer hits.
    toy->Pick(hands.Container(CarryType::RightHandLoose));
    toy->GetTransform().SetParent(nullptr, true);
    // Only 0.15 m from the wall's face, so the toy is close to or touching it. Drop does not arm,
    // and the count stays at one.
    toy->GetTransform().SetPosition({0, 1, 3.6f});
    toy->Drop();
    game.world.StepSeconds(1);
    EXPECT_EQ(hittable->hits, 1);
}

// Thrown down at the floor, far from the hittable wall: the bounces leave it armed while it moves,
// and it is disarmed once it lies still; the next pick or drop disarms a throw too.
TEST_F(BasePickableItemTest, AThrowStaysArmedOffTheFloorUntilItComesToRestOrIsPickedOrDropped) {
    test::Floor(30);
    SceneObject* wall = test::StaticBox("Wall", {0, 1, 12}, {6, 2, 0.5f});
    auto* hittable = wall->AddComponent<TestHittable>();
    auto* toy = hands.MakeItem("Toy", &config, {0, 0.3f, 0});
    auto* log = toy->Object().AddComponent<test::ContactLog>();
    SceneObject* aim = CreateObject("Aim");
    // At a pitch of 60° forward points down, with y = -0.87, so from a height of 0.3 the toy meets
    // the floor long before the wall twelve metres away.
    aim->GetTransform().SetEulerAngles({60, 0, 0});  // down towards the floor first
    game.world.Step();

    toy->Throw(&aim->GetTransform());
    // The loop stops at the first contact. The cap of 50 frames turns a throw that never lands
    // into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 50 && log->collisions.empty(); ++frame) game.world.Step();
    ASSERT_FALSE(log->collisions.empty());
    EXPECT_EQ(log->collisions.front().object->name, "Floor");
    game.world.Step(2);
    EXPECT_GT(glm::length(Body(toy).Velocity()), 0.1f);  // still sliding on
    EXPECT_TRUE(toy->CanHit());
    // Four seconds let it slide to a halt. Rest is what disarms it here, as it has hit nothing
    // hittable.
    game.world.StepSeconds(4);
    EXPECT_LT(glm::length(Body(toy).Velocity()), 0.05f);
    EXPECT_FALSE(toy->CanHit());
    EXPECT_EQ(hittable->hits, 0);

    // Throw accepts a null transform and still arms the item, which is enough for checking what
    // disarms it.
    toy->Throw(nullptr);
    EXPECT_TRUE(toy->CanHit());
    toy->Pick(hands.Container(CarryType::RightHandLoose));
    EXPECT_FALSE(toy->CanHit());
    toy->Throw(nullptr);
    toy->Drop();
    EXPECT_FALSE(toy->CanHit());
}

// A ball thrown by the hands bounces off the floor, rolls on and reaches the father (his body as
// his template has it: a kinematic 0.25 m capsule): he is hit once, and touching him or another
// hittable afterwards hits no one.
TEST_F(BasePickableItemTest, AThrownBallThatBouncesOffTheFloorThenReachesTheFatherHitsHimOnce) {
    test::Floor(30);
    SceneObject* father = CreateObject("Father");
    // Built while inactive, so the collider and body have their final values before the object
    // goes live. The ball below is set up the same way.
    father->SetActive(false);
    father->GetTransform().SetPosition({0, 0, 3.5f});
    auto* capsule = father->AddComponent<CapsuleCollider>();
    capsule->radius = 0.25f;
    capsule->height = 1.75f;
    // Half the height, so the capsule stands on the floor, from 0 to 1.75 m.
    capsule->center = Vec3(0, 0.875f, 0);
    auto* body = father->AddComponent<RigidBody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* fatherHits = father->AddComponent<TestHittable>();
    father->SetActive(true);
    // Her box spans x from 0.95 to 1.45, clear of the father's 0.25 m radius, so the ball can be
    // sent at one without touching the other.
    SceneObject* sister = test::StaticBox("Sister", {1.2f, 0.9f, 3.5f}, {0.5f, 1.8f, 0.5f});
    auto* sisterHits = sister->AddComponent<TestHittable>();

    SceneObject* ballObj = CreateObject("Ball");
    ballObj->SetActive(false);
    ballObj->GetTransform().SetPosition({3, 0.2f, -3});
    ballObj->layer = 9;
    ballObj->AddComponent<SphereCollider>()->radius = 0.1f;
    ballObj->AddComponent<RigidBody>()->mass = 0.4f;
    ballObj->AddComponent<PhysicAgent>();
    auto* ball = ballObj->AddComponent<BasicPickableItem>();
    ball->ItemConfig = &config;
    ball->carryType = CarryType::TwoHand;  // thrown at once, without the gesture
    auto* log = ballObj->AddComponent<test::ContactLog>();
    ballObj->SetActive(true);
    hands.Container(CarryType::TwoHand)->SetLocalPosition({0, 0.8f, 0.4f});
    hands.eye->GetTransform().SetLocalEulerAngles({60, 0, 0});  // she throws it down at her feet
    game.world.Step();
    hands.hands->ForceHoldItem(ball, true);
    ASSERT_TRUE(ball->IsInHand());

    ASSERT_TRUE(hands.hands->TryThrowItem());
    for (int frame = 0; frame < 200 && fatherHits->hits == 0; ++frame) game.world.Step();
    EXPECT_EQ(fatherHits->hits, 1);
    // The first contact is the floor and a later one the father, so fewer than two would mean the
    // ball reached him without a bounce.
    ASSERT_GE(log->collisions.size(), 2u);
    EXPECT_EQ(log->collisions.front().object->name, "Floor");
    EXPECT_FALSE(ball->CanHit());

    // Pushed into him again, and then into the sister beside him: nobody is hit a second time.
    Body(ball).SetVelocity({0, 0, 3});
    game.world.StepSeconds(1);
    // Straight in front of the sister, whose near face is at z = 3.25. At 3 m/s the ball needs to
    // cover only about 0.35 m to touch her.
    ballObj->GetTransform().SetPosition({1.2f, 0.2f, 2.8f});
    Body(ball).SetVelocity({0, 0, 3});
    game.world.StepSeconds(1);
    EXPECT_EQ(fatherHits->hits, 1);
    EXPECT_EQ(sisterHits->hits, 0);
    EXPECT_GE(log->collisions.size(), 3u);
}

TEST_F(BasePickableItemTest, OnlyAnItemWithAComeBackRootCanBeRemovedAndItGoesHomeHidden) {
    auto* loose = hands.MakeItem("Loose", &config);
    EXPECT_FALSE(loose->CanRemove());

    SceneObject* shelf = CreateObject("Shelf");
    shelf->GetTransform().SetPosition({5, 1, 5});
    SceneObject* obj = CreateObject("Bottle");
    // Assembled by hand because the item needs an AutoComeBackRoot beside it, which is what makes
    // CanRemove true.
    obj->SetActive(false);
    obj->AddComponent<BoxCollider>();
    obj->AddComponent<RigidBody>();
    obj->AddComponent<PhysicAgent>();
    auto* comeBack = obj->AddComponent<AutoComeBackRoot>();
    auto* bottle = obj->AddComponent<BasicPickableItem>();
    bottle->ItemConfig = &config;
    obj->SetActive(true);
    game.world.Step();
    // Assigned after the first step, so removal has to use the shelf and not the spot where the
    // bottle started.
    comeBack->AssignRoot(shelf);
    ASSERT_TRUE(bottle->CanRemove());

    bottle->Pick(hands.Container(CarryType::RightHandLoose));
    // Removal has two stages. The first takes the bottle out of the hand, raises the unpicked
    // event and disables the collider. The second puts the collider back, moves the bottle under
    // the shelf and deactivates it until it reappears.
    bottle->OnStartRemoved();
    EXPECT_FALSE(bottle->IsInHand());
    EXPECT_FALSE(Col(bottle).Enabled());
    EXPECT_EQ(unpicked, 1);
    bottle->GetRemoved();
    EXPECT_TRUE(Col(bottle).Enabled());
    EXPECT_EQ(bottle->GetTransform().Parent(), &shelf->GetTransform());
    EXPECT_FALSE(obj->ActiveSelf());
    game.world.StepSeconds(5.1);  // no camera looks at the shelf
    EXPECT_TRUE(obj->ActiveSelf());
}

TEST_F(BasePickableItemTest, ItemsOfOneKindShareTheirRelaysAndHighlightReportsItsState) {
    auto* a = hands.MakeItem("A", &config);
    auto* b = hands.MakeItem("B", &config);
    // Compares addresses: both items hand out the very same event object, so a listener added
    // through one also hears the other.
    EXPECT_EQ(&a->PickedEvent(), &b->PickedEvent());
    EXPECT_EQ(a->ItemId(), "toy");
    auto* outline = a->Object().AddComponent<Outline>();
    a->highlight = outline;
    std::vector<bool> states;
    a->onHighlighted.Add(this, [&](bool on) { states.push_back(on); });
    // Highlight takes this pointer by reference and fills in the outline it used, so it starts as
    // null to show that the call set it.
    Outline* effect = nullptr;
    a->Highlight(true, effect);
    EXPECT_EQ(effect, outline);
    EXPECT_TRUE(outline->Enabled());
    a->Highlight(false, effect);
    EXPECT_FALSE(outline->Enabled());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

}  // namespace
