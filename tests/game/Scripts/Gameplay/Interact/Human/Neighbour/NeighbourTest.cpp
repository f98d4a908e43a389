/*
 * Drives two neighbours through anger, chase, catch and escape, with clips of known length so that
 * each phase can be waited out in seconds. Anger comes in through direct calls or the harvest
 * event; at the limit the behaviour graph goes off and the chase starts. It ends in a catch or,
 * once the player is out of their area, in an escape, and afterwards the graph comes back on. Both
 * neighbours share one InteractData, whose area flag decides about the escape, while the prank
 * points and stars in the user data record the result.
 */
#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"

#include <gtest/gtest.h>

#include "Scripts/Ads/AdManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/NeighbourAnimation.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Panels/PopupFade.h"
#include "Scripts/UI/Panels/PopupPrankNeighbor.h"
#include "Scripts/Utils/AnimatorParam.h"
#include "engine/content/Content.h"
#include "support/MovementRig.h"
#include "support/NpcWorld.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// Makes the reference object by which one component's field points at another, such as
// "self/ClipPlayer" for a component on the same object.
json Ref(const std::string& path) { return {{"$ref", path}}; }

// The two neighbours in the small house, the player walking there, the game's panels and a
// respawn point in the south-west corner. Their angry clip lasts 1 s, the slap 0.5 s.
class NeighbourTest : public ::testing::Test {
protected:
    NeighbourTest() : rig(house.world) {
        hub = EventGlobalManager::Instance();
        gm = GameManager::Instance();
        // The money and stars without the start-up that would load the gameplay scene over this one.
        house.world.Step();
        AdManager::Instance()->Object().SetActive(false);
        // Had both managers sat on one object, the line above would have switched off the game
        // manager too, whose user data the tests read.
        EXPECT_NE(&AdManager::Instance()->Object(), &gm->Object());
        engine::Content& content = house.world.Runtime().GetContent();
        engine::Instantiate(content.LoadTemplate("ui/GUI.json"))->GetComponent<GUIManager>()->Init();
        player = rig.player->AddComponent<Player>();
        data.SetPlayer(player);
        // Set by hand, as no step here walks her into the yard; with the flag false, a chase would
        // end as an escape at its first check.
        data.AssignIsInNeighbourArea(true);

        house.registry = engine::CreateObject("House")->AddComponent<HouseManager>();
        for (int i = 0; i < 5; ++i) {
            engine::SceneObject* spawn = engine::CreateObject("Spawn " + std::to_string(i));
            // The last one is where a caught player comes back.
            spawn->GetTransform().SetPosition(i == 4 ? Vec3(-5, 0, -5) : Vec3(0, 0, 4));
            house.registry->playerSpawnPoints.push_back(spawn);
        }
        // The fixture owns the clips, and Make hands out bare pointers to them, so they must exist
        // before the neighbours do.
        angryClip = MakeClip(1.0f);
        attackClip = MakeClip(0.5f);
        man = Make("Neighbour", {4, 0, 4}, NeighbourType::Man);
        woman = Make("Neighbour Woman", {-4, 0, 4}, NeighbourType::Woman);
        house.world.Step();
        PutPlayer({0, 0, 4});
        house.world.Step();
    }

    static std::unique_ptr<engine::AnimationClip> MakeClip(float length) {
        auto clip = std::make_unique<engine::AnimationClip>();
        clip->length = length;
        return clip;
    }

    Neighbour* Make(const std::string& name, const Vec3& at, NeighbourType type) {
        engine::SceneObject* obj = house.Character(
            name, at,
            {{"type", "Neighbour"}, {"neighbourAnimation", Ref("self/NeighbourAnimation")},
             {"neighbourType", engine::EnumName(type)}},
            {{{"type", "ClipPlayer"}},
             {{"type", "NeighbourAnimation"}, {"clipPlayer", Ref("self/ClipPlayer")}, {"hitMask", "Spine"}}});
        auto* n = obj->GetComponent<Neighbour>();
        // The data and both clips are in place before Init and the return to normal behaviour, so
        // every test begins with a calm neighbour whose graph can run.
        n->interactData = &data;
        n->neighbourAnimation->angry = {angryClip.get(), 0.0f, 1.0f};
        n->neighbourAnimation->attack = {attackClip.get(), 0.0f, 1.0f};
        n->Init();
        n->ReturnToNormalBehavior();
        return n;
    }

    void PutPlayer(const Vec3& at) { player->SetPositionAndRotation(at, engine::Quat(1, 0, 0, 0)); }
    Vec3 PlayerAt() const { return player->GetTransform().Position(); }
    bool CanMove() const { return rig.movement->CanMove(); }
    // The graph is off from the start of a chase until the neighbour is back to normal, which
    // makes this the sign that an episode is really over.
    bool GraphOn(const Neighbour* n) const { return n->behaviorAgent->Enabled(); }
    // Holds a neighbour where it stands, `distance` east of the player.
    void Freeze(Neighbour* n, float distance) {
        n->chaseSpeed = 0;
        // Measured from where the player stands at this call and not updated later. A negative
        // distance puts the neighbour to the west.
        n->GetTransform().SetPosition(PlayerAt() + Vec3(distance, 0, 0));
    }

    // The rig is constructed from this world, so the world has to be declared before it.
    NpcWorld house;
    MovementRig rig;
    EventGlobalManager* hub = nullptr;
    GameManager* gm = nullptr;
    Player* player = nullptr;
    InteractData data;
    std::unique_ptr<engine::AnimationClip> angryClip, attackClip;
    Neighbour* man = nullptr;
    Neighbour* woman = nullptr;
};

TEST_F(NeighbourTest, AngerAddsUpToTheLimitAndOnlyTheLimitStartsTheChase) {
    man->GetAngry(40, false);
    // The sum is 80 here, still under the limit; the third call brings the 40 that reaches it.
    man->GetAngry(40, false);
    EXPECT_FLOAT_EQ(man->AngryPoint(), 80);
    EXPECT_FALSE(man->IsChasing());
    man->GetAngry(40, false);
    EXPECT_TRUE(man->IsChasing());
    EXPECT_FALSE(GraphOn(man));
    // During the chase anger changes nothing: no second chase, no more points.
    const float during = man->AngryPoint();
    man->GetAngry(40, true);
    man->GetAngryMax();
    EXPECT_FLOAT_EQ(man->AngryPoint(), during);
    EXPECT_TRUE(man->IsChasing());
}

TEST_F(NeighbourTest, HarvestingTheirPlantSendsBothAfterThePlayer) {
    // One event reaches both neighbours, with no call on either of them.
    hub->onHarvestNeighborPlant.Invoke();
    EXPECT_TRUE(man->IsChasing());
    EXPECT_TRUE(woman->IsChasing());
    // After the turn and the angry clip they run.
    house.world.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(man->QLAgent->Agent->speed, 3);
    EXPECT_TRUE(man->animator->GetBool(AnimatorParam::IsAngry));
}

TEST_F(NeighbourTest, AtExactlyTheReachTheChaseGoesOnAndJustInsideItCatches) {
    // With the woman switched off, only the man can end the chase.
    woman->Object().SetActive(false);
    Freeze(man, Neighbour::kCatchDistance);
    man->GetAngryMax();
    // Longer than the turn and the 1 s clip together, so the distance is really checked while she
    // stands exactly at the reach.
    house.world.StepSeconds(3);
    EXPECT_TRUE(man->IsChasing());
    EXPECT_FALSE(man->IsPlayerCaught());
    Freeze(man, 1.45f);
    // Six steps at 50 a second, enough for the next distance check to come round.
    house.world.StepSeconds(0.12);
    EXPECT_FALSE(man->IsChasing());
    EXPECT_TRUE(man->IsPlayerCaught());
    // The anger is cleared at the catch itself, not at the respawn.
    EXPECT_FLOAT_EQ(man->AngryPoint(), 0);
}

TEST_F(NeighbourTest, LeavingTheYardDuringTheAngryClipIsAnEscape) {
    woman->Object().SetActive(false);
    gm->data.user.prankPoint = 2;
    const int stars = gm->data.user.star;
    man->GetAngryMax();
    house.world.StepSeconds(0.5);  // the turn is over, the clip plays
    data.AssignIsInNeighbourArea(false);
    house.world.StepSeconds(1.0);  // the clip ends: the first check finds her gone
    // Leaving is noticed only at the check after the clip, 1.5 s after the anger began. The reward
    // is one star and one prank point, from 2 to 3.
    EXPECT_FALSE(man->IsChasing());
    EXPECT_EQ(gm->data.user.star, stars + 1);
    EXPECT_EQ(gm->data.user.prankPoint, 3);
    EXPECT_FLOAT_EQ(man->AngryPoint(), 0);
    // A second angry clip, then back to his yard.
    EXPECT_FALSE(GraphOn(man));
    house.world.StepSeconds(1.1);
    EXPECT_TRUE(GraphOn(man));
    EXPECT_FALSE(man->animator->GetBool(AnimatorParam::IsAngry));
}

TEST_F(NeighbourTest, ACaughtPlayerStandsStillUntilTheRespawnAndThenGetsThePrankOffer) {
    woman->Object().SetActive(false);
    gm->data.user.prankPoint = 2;
    Freeze(man, 1.0f);
    man->GetAngryMax();
    // The turn, the angry clip, then the first look catches her.
    for (int i = 0; i < 100 && !man->IsPlayerCaught(); ++i) house.world.Step();
    // The loop gives up after 100 steps, 2 s, so a missed catch fails here rather than in the
    // timings below.
    ASSERT_TRUE(man->IsPlayerCaught());
    // A catch costs a prank point, from 2 to 1, as soon as it happens.
    EXPECT_EQ(gm->data.user.prankPoint, 1);
    EXPECT_FALSE(CanMove());
    house.world.StepSeconds(2.4);
    EXPECT_FALSE(CanMove());
    EXPECT_NE(PopupFade::Instance(), nullptr);
    // The two waits bracket the respawn: at 2.4 s after the catch she is still held behind the
    // fade, at 2.6 s she stands at the respawn point and can move.
    house.world.StepSeconds(0.2);
    EXPECT_TRUE(CanMove());
    ExpectNear(PlayerAt(), {-5, 0, -5}, 0.05f);
    EXPECT_TRUE(GraphOn(man));
    EXPECT_FALSE(man->IsPlayerCaught());
    EXPECT_EQ(PopupPrankNeighbor::Instance(), nullptr);
    // The offer comes after the respawn: absent at 2.6 s, present by 3.1 s.
    house.world.StepSeconds(0.5);
    ASSERT_NE(PopupPrankNeighbor::Instance(), nullptr);
    EXPECT_EQ(PopupPrankNeighbor::Instance()->Type(), NeighbourType::Man);
}

TEST_F(NeighbourTest, WithBothChasingOneCatchesAndBothEndOnTheirGraphs) {
    gm->data.user.prankPoint = 5;
    // Both close enough to reach her at once.
    Freeze(man, 1.2f);
    Freeze(woman, -1.3f);
    hub->onHarvestNeighborPlant.Invoke();
    house.world.StepSeconds(1.5);
    // Unequal flags mean exactly one of the two has caught her.
    EXPECT_TRUE(man->IsPlayerCaught() != woman->IsPlayerCaught());
    EXPECT_TRUE(Neighbour::IsCatchUnderWay());
    // Kept now, because both flags are clear again by the time the popup names its neighbour.
    const NeighbourType catcher = man->IsPlayerCaught() ? NeighbourType::Man : NeighbourType::Woman;
    house.world.StepSeconds(2);
    EXPECT_TRUE(GraphOn(man));
    EXPECT_TRUE(GraphOn(woman));
    EXPECT_FALSE(man->IsPlayerCaught());
    EXPECT_FALSE(woman->IsPlayerCaught());
    house.world.StepSeconds(1.0);
    ASSERT_NE(PopupPrankNeighbor::Instance(), nullptr);
    EXPECT_EQ(PopupPrankNeighbor::Instance()->Type(), catcher);
    // Two chasers still cost only one point, from 5 to 4.
    EXPECT_EQ(gm->data.user.prankPoint, 4);
    // Closed, it does not come back: no second catch asks for it.
    PopupPrankNeighbor::Instance()->Close();
    house.world.StepSeconds(5);
    EXPECT_EQ(PopupPrankNeighbor::Instance(), nullptr);
    EXPECT_FALSE(Neighbour::IsCatchUnderWay());
    EXPECT_TRUE(CanMove());
}

TEST_F(NeighbourTest, ANeighbourSwitchedOffMidCatchGivesThePlayerBackHerMovement) {
    woman->Object().SetActive(false);
    Freeze(man, 1.0f);
    man->GetAngryMax();
    for (int i = 0; i < 100 && !man->IsPlayerCaught(); ++i) house.world.Step();
    ASSERT_TRUE(man->IsPlayerCaught());
    // No step follows, so the release has to happen within this call. The catch state is asked of
    // the class and not of one neighbour, so it too must be cleared when its holder goes.
    man->Object().SetActive(false);
    EXPECT_TRUE(CanMove());
    EXPECT_FALSE(Neighbour::IsCatchUnderWay());
}

}  // namespace
}  // namespace test
