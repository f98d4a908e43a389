/*
 * Plays the neighbour pranks from use to clean-up in a world built in code, with short clips and
 * templates so that each stage falls at a known time. A use either starts the prank at once or,
 * when an ad is required, just raises onForceUnlock with the spot's placement. A running prank
 * takes away movement, plays its action, fades, shows its cut-scene, then gives everything back
 * and pays stars and points. The tests step the world to moments between those stages, so their
 * sums depend on the clip lengths set in the fixture. ExpectAllBack checks the common end state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/QLGameSetting.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/Config/PickableItemConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Controllers/CutsceneController.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/Misc/BasicToggleable.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BreakChairInteract.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/ChickenReleaseInteract.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/CockroachCoffeeInteract.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/FartSprayInteract.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/KoiPondInteract.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/NeighborPrankAdUnlock.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/PaintingDestroyInteract.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/SetupBananaPeelInteract.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/SetupMouseTrapInteract.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupFade.h"
#include "Scripts/Utils/Layer.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshView.h"
#include "engine/runtime/World.h"
#include "services/mediation/SimMediationService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/GameUi.h"
#include "support/MovementRig.h"
#include "support/PlayerHands.h"

namespace test {
namespace {

using engine::Vec3;

// The eight spots of the neighbours' yard over the game's UI (fade, HUD, indicator canvases), the
// walking player with her hands and gestures, a cut-scene controller whose templates last 1 s, the
// house's point in front of the neighbours' door and the simulated ad service. A new game's save.
class NeighborPrankTest : public ::testing::Test {
protected:
    NeighborPrankTest() : rig(game.world) {
        mediation = services::ServiceRegistry::Current().Find<services::SimMediationService>();
        mediation->initializeNever = true;
        gm = GameManager::Instance();
        // A fresh save brings back isFirstPrankInteract, which makes the first prank free. Tests
        // that start a prank without calling SetAdsRequired(false) rely on it.
        gm->data = GameData();
        gm->gameSetting =
            game.world.Runtime().GetContent().Load<QLGameSetting>("config/game-setting.json#gameSetting");
        quests = engine::CreateObject("QuestManager")->AddComponent<QuestManager>();
        hud = PlayScreen::Show();

        hands.player->Movement = rig.movement;
        // These two lengths, 0.4 s for the put-down and 1 s for the action, are built into the
        // step times of the tests. Changing either one moves every later stage.
        putDownClip = PlayerHands::MakeClip(0.4f);
        hands.animation->putDown = {putDownClip.get(), 0.0f, 1.0f};
        actionClip = PlayerHands::MakeClip(1.0f);

        house = engine::CreateObject("House")->AddComponent<HouseManager>();
        door = engine::CreateObject("In front of the neighbours' door");
        door->GetTransform().SetPosition({14.6f, 0, 2.0f});
        door->GetTransform().SetRotation(engine::EulerToQuat({0, 90, 0}));
        house->InFrontOfNeighbourDoor = door;

        shelf = engine::CreateObject("Templates");
        // Children of an inactive parent are inactive too, so the templates and the prop stay
        // dormant on the shelf.
        shelf->SetActive(false);
        cutscenes = engine::CreateObject("Cutscenes")->AddComponent<CutsceneController>();
        cutscenes->spawnRoot = engine::CreateObject("Cutscene root");
        for (Cutscene c : {Cutscene::BrokenChair, Cutscene::MouseTrap, Cutscene::BananaPeel, Cutscene::FartSpray,
                           Cutscene::CockroachCoffee, Cutscene::ChickenRelease, Cutscene::PaintingDestroy,
                           Cutscene::KoiPond}) {
            engine::SceneObject* t = engine::CreateObject(std::string(engine::EnumName(c)), &shelf->GetTransform());
            t->AddComponent<engine::TimelinePlayer>()->duration = kCutsceneSeconds;
            cutscenes->cutsceneMap.Set(c, t);
        }
        prop = engine::CreateObject("Prop", &shelf->GetTransform());

        // The order of the Spot calls is the order of spots, and the placement list in the first
        // test is matched to it by index. A new or moved spot needs the same change there.
        koi = Spot<KoiPondInteract>("Koi pond");
        tap = engine::CreateObject("Tap", &koi->GetTransform())->AddComponent<BasicToggleable>();
        koi->waterTap = tap;
        chair = Spot<BreakChairInteract>("Chair");
        chair->sawAnim = {actionClip.get(), 0.0f, 1.0f};
        chair->sawTemplate = prop;
        chair->playerAnimTrans = engine::CreateObject("Chair anchor");
        trap = Spot<SetupMouseTrapInteract>("Mouse trap");
        trap->setupAnim = {actionClip.get(), 0.0f, 1.0f};
        trap->mouseTrapTemplate = prop;
        trap->mouseTrapPlaceholder = engine::CreateObject("Trap placeholder");
        // A position away from the origin, so the placed trap's check cannot pass by default.
        trap->mouseTrapPlaceholder->GetTransform().SetPosition({13, 0, 6});
        peel = Spot<SetupBananaPeelInteract>("Banana peel");
        peel->bananaPeelTemplate = prop;
        spray = Spot<FartSprayInteract>("Fart spray");
        cockroach = Spot<CockroachCoffeeInteract>("Coffee");
        cockroach->cockroachTemplate = prop;
        cockroach->putAnim = {actionClip.get(), 0.0f, 1.0f};
        cockroach->cockroachDrop = engine::CreateObject("Cup");
        chicken = Spot<ChickenReleaseInteract>("Coop");
        chicken->openAnim = {actionClip.get(), 0.0f, 1.0f};
        chicken->doorPivot = engine::CreateObject("Coop door");
        chicken->doorOpenRot = {0, 100, 0};
        painting = Spot<PaintingDestroyInteract>("Painting");
        painting->drawAnim = {actionClip.get(), 0.0f, 1.0f};
        engine::SceneObject* graffiti = engine::CreateObject("Graffiti");
        graffiti->AddComponent<engine::MeshFilter>();
        painting->graffiti = graffiti->AddComponent<engine::MeshView>();
        painting->graffiti->sharedMaterials.push_back(&graffitiMaterial);
        graffiti->SetActive(false);
        game.world.Step();
        game.world.Step();
    }

    // Builds a spot with the bubble and ad icon the tests look at, and logs the placements of its
    // two unlock events. Nothing here answers those events, so a spot that needs an ad stays idle
    // unless a test adds an ad flow of its own.
    template <class T>
    T* Spot(const std::string& name) {
        engine::SceneObject* obj = engine::CreateObject(name);
        T* spot = obj->AddComponent<T>();
        spot->interactBubble = engine::CreateObject(name + " bubble", &obj->GetTransform());
        spot->adsIcon = engine::CreateObject(name + " ad", &obj->GetTransform());
        spot->onStartUnlock.AddListener(this, [this](std::string p) { startUnlocks.push_back(p); });
        spot->onForceUnlock.AddListener(this, [this](std::string p) { forceUnlocks.push_back(p); });
        spots.push_back(spot);
        return spot;
    }
    std::vector<BaseNeighborPrankInteractable*> Spots() const { return spots; }

    // A rewarded ad loaded, as the ad manager has it once the gameplay scene is up.
    void LoadRewarded() {
        mediation->LoadRewarded(gm->gameSetting->rewardId);
        // The simulated load takes some time, so readiness is checked after a short wait. A failed
        // ASSERT here leaves just this helper, not the test that called it.
        game.world.StepSeconds(0.2);
        ASSERT_TRUE(mediation->IsRewardedReady(gm->gameSetting->rewardId));
    }
    // Uses a spot as the hands do: asked, then used.
    bool Use(BaseNeighborPrankInteractable* spot) {
        // False means the spot refused and was not touched. True says only that Interact was
        // called: a spot that still needs its ad returns true without starting a prank.
        if (!spot->CanInteract(&hands.data)) return false;
        spot->Interact(&hands.data);
        return true;
    }
    // The result is the state of the ad icon after gaining focus, so true means that the spot asks
    // for an ad, not that focusing worked.
    bool Focus(BaseNeighborPrankInteractable* spot) {
        engine::Outline* outline = nullptr;
        spot->Highlight(true, outline);
        return spot->adsIcon->ActiveSelf();
    }
    void Unfocus(BaseNeighborPrankInteractable* spot) {
        engine::Outline* outline = nullptr;
        spot->Highlight(false, outline);
    }
    // Long enough for any spot's action, both fades and the cut-scene.
    void PlayOut() { game.world.StepSeconds(8); }

    bool CanMove() const { return rig.movement->CanMove() && rig.movement->CanRotate(); }
    // A missing HUD or canvas group counts as off, so a broken set-up fails ExpectAllBack instead
    // of passing unseen.
    bool HudOn() const { return hud && hud->canvasGroup && hud->canvasGroup->interactable; }
    bool IndicatorsOn() const {
        // Here a missing canvas counts as on, the opposite of HudOn: only a canvas that exists and
        // is disabled makes this false.
        const GUIManager* gui = game.gui;
        return (!gui->targetIndicatorCanvas || gui->targetIndicatorCanvas->Enabled()) &&
               (!gui->uiIndicatorCanvas || gui->uiIndicatorCanvas->Enabled());
    }
    bool BreakAdsOn() const { return AdManager::Instance()->breakAdsController.IsBreakAdsAvailable(); }
    // Everything the end of a prank gives back.
    void ExpectAllBack(BaseNeighborPrankInteractable* spot) {
        EXPECT_FALSE(spot->IsPranking());
        EXPECT_TRUE(CanMove());
        EXPECT_TRUE(HudOn());
        EXPECT_TRUE(IndicatorsOn());
        EXPECT_TRUE(BreakAdsOn());
        EXPECT_TRUE(spot->canInteract);
        EXPECT_TRUE(spot->interactBubble->ActiveSelf());
    }

    static constexpr float kCutsceneSeconds = 1.0f;

    // Must stay above rig, which is built from game.world; members are constructed in the order of
    // their declaration.
    GameUi game;
    MovementRig rig;
    PlayerHands hands;
    services::SimMediationService* mediation = nullptr;
    GameManager* gm = nullptr;
    QuestManager* quests = nullptr;
    PlayScreen* hud = nullptr;
    HouseManager* house = nullptr;
    engine::SceneObject* door = nullptr;
    engine::SceneObject* shelf = nullptr;
    engine::SceneObject* prop = nullptr;
    CutsceneController* cutscenes = nullptr;
    // Owned here while the spots and the hands get raw pointers, so the clips must not be reset
    // while a test is running.
    std::unique_ptr<engine::AnimationClip> putDownClip, actionClip;
    engine::Material graffitiMaterial;
    std::vector<BaseNeighborPrankInteractable*> spots;
    KoiPondInteract* koi = nullptr;
    BasicToggleable* tap = nullptr;
    BreakChairInteract* chair = nullptr;
    SetupMouseTrapInteract* trap = nullptr;
    SetupBananaPeelInteract* peel = nullptr;
    FartSprayInteract* spray = nullptr;
    CockroachCoffeeInteract* cockroach = nullptr;
    ChickenReleaseInteract* chicken = nullptr;
    PaintingDestroyInteract* painting = nullptr;
    std::vector<std::string> startUnlocks, forceUnlocks;
};

TEST_F(NeighborPrankTest, ANewGamesFirstPrankIsFreeAndAfterItEverySpotAsksForItsAd) {
    ASSERT_TRUE(gm->data.user.isFirstPrankInteract);
    for (BaseNeighborPrankInteractable* spot : Spots()) {
        // Focusing and leaving a spot must not use up the free prank, so all the spots are tried
        // before one is used.
        EXPECT_FALSE(Focus(spot)) << spot->Object().name;
        Unfocus(spot);
    }
    EXPECT_TRUE(startUnlocks.empty());

    ASSERT_TRUE(Use(koi));
    EXPECT_TRUE(forceUnlocks.empty());
    EXPECT_TRUE(koi->IsPranking());
    EXPECT_FALSE(CanMove());
    PlayOut();
    ExpectAllBack(koi);
    // Checked after the whole prank has played, since the loop below needs the flag gone for every
    // spot, the pond included.
    EXPECT_FALSE(gm->data.user.isFirstPrankInteract);

    const std::vector<std::string> placements = {
        "PrankNeighbor_KoiPond",         "PrankNeighbor_BrokenChair",     "PrankNeighbor_MouseTrap",
        "PrankNeighbor_BananaPeel",      "PrankNeighbor_FartSpray",       "PrankNeighbor_CockroachCoffee",
        "PrankNeighbor_ChickenRelease", "PrankNeighbor_PaintingDestroy"};
    // Pairs spots[i] with placements[i]; for example, index 1 is the chair and
    // "PrankNeighbor_BrokenChair".
    for (size_t i = 0; i < spots.size(); ++i) {
        BaseNeighborPrankInteractable* spot = spots[i];
        SCOPED_TRACE(placements[i]);
        startUnlocks.clear();
        forceUnlocks.clear();
        EXPECT_TRUE(Focus(spot));
        // Comparing with a one-element list checks both the text and that the event came exactly
        // once.
        EXPECT_EQ(startUnlocks, std::vector<std::string>{placements[i]});
        ASSERT_TRUE(Use(spot));
        EXPECT_EQ(forceUnlocks, std::vector<std::string>{placements[i]});
        // The use alone starts nothing.
        EXPECT_FALSE(spot->IsPranking());
        EXPECT_TRUE(spot->canInteract);
        Unfocus(spot);
        EXPECT_FALSE(spot->adsIcon->ActiveSelf());
    }
    EXPECT_TRUE(CanMove());
}

TEST_F(NeighborPrankTest, OnlyAnAdThatPaysOutStartsThePrank) {
    gm->data.user.isFirstPrankInteract = false;
    // Requires the ad directly, as no focus comes before the use in this test.
    koi->SetAdsRequired(true);
    auto* unlock = koi->Object().AddComponent<NeighborPrankAdUnlock>();
    unlock->prank = koi;
    // Connects the spot's request to the ad flow, so that Use leads on to a rewarded ad.
    koi->onForceUnlock.AddListener(unlock, [unlock](std::string p) { unlock->ForceUnlock(p); });
    LoadRewarded();

    // Closed before the reward: nothing starts, the spot is ready again.
    mediation->Shows(services::MediationFormat::Rewarded).PushAny({.watch = services::AdWatch::CloseEarly});
    // Use succeeds although the ad will be closed early, because it only reports that the spot
    // accepted the use.
    ASSERT_TRUE(Use(koi));
    game.world.StepSeconds(5);
    EXPECT_FALSE(koi->IsPranking());
    EXPECT_TRUE(tap->IsActive());
    EXPECT_TRUE(CanMove());
    EXPECT_EQ(gm->data.user.prankPoint, 0);
    // The second attempt needs an ad of its own, so one must be ready again after the early close.
    ASSERT_TRUE(mediation->IsRewardedReady(gm->gameSetting->rewardId));

    // Watched to the end: the prank starts for this placement and pays.
    ASSERT_TRUE(Use(koi));
    // Five seconds cover the ad but not the prank behind it: the pond is still busy and its tap
    // still off.
    game.world.StepSeconds(5);
    EXPECT_TRUE(koi->IsPranking());
    EXPECT_FALSE(tap->IsActive());
    PlayOut();
    ExpectAllBack(koi);
    EXPECT_EQ(gm->data.user.prankPoint, 5);
    // One show for the ad closed early and one for the ad watched; the prank itself must not ask
    // for another.
    EXPECT_EQ(mediation->calls.Count("ShowRewarded"), 2);
}

TEST_F(NeighborPrankTest, EachPrankPaysThreeStarsAndFivePointsAndTwoTurnIntoTenStars) {
    // Stars are compared with this starting value, so the test does not depend on how many a new
    // save holds.
    const int stars = gm->data.user.star;
    ASSERT_TRUE(Use(chair));
    PlayOut();
    EXPECT_EQ(gm->data.user.star, stars + 3);
    EXPECT_EQ(gm->data.user.prankPoint, 5);

    chair->SetAdsRequired(false);  // as the ad flow does once the ad pays out
    ASSERT_TRUE(Use(chair));
    PlayOut();
    // The second prank brings the points from 5 to 10, which are spent on 10 extra stars. The
    // total is 3 + 3 + 10 = 16 stars above the start, with no points left.
    EXPECT_EQ(gm->data.user.prankPoint, 0);
    EXPECT_EQ(gm->data.user.star, stars + 3 + 3 + 10);
}

TEST_F(NeighborPrankTest, ACutsceneThatCannotPlayStillEndsThePrank) {
    struct Case {
        const char* name;
        bool removeTemplate;
        bool anotherPlaying;
    };
    // Both cases use the same world and chair, so each has to leave them as it found them; points
    // are therefore read anew in each pass.
    for (const Case& c : {Case{"no template", true, false}, Case{"another one playing", false, true}}) {
        SCOPED_TRACE(c.name);
        engine::SceneObject* chairScene = nullptr;
        // Kept so that the template can be put back at the end, as the second case needs it
        // present.
        ASSERT_TRUE(cutscenes->cutsceneMap.TryGetValue(Cutscene::BrokenChair, chairScene));
        if (c.removeTemplate) cutscenes->cutsceneMap.Set(Cutscene::BrokenChair, nullptr);
        const int points = gm->data.user.prankPoint;
        chair->SetAdsRequired(false);
        ASSERT_TRUE(Use(chair));
        // The action lasts 0.5 + 0.4 + 1 + 0.4 s; the other cut-scene starts just before the fade's hold ends.
        game.world.StepSeconds(2.3 + 0.3 + 0.4);
        if (c.anotherPlaying) {
            // Started at 3.0 s and lasting 1 s, this cut-scene still runs at the check at 3.5 s.
            // The prank must therefore end without waiting for it.
            ASSERT_TRUE(cutscenes->PlayCutScene(Cutscene::KoiPond, {}));
        }
        game.world.StepSeconds(0.5);
        ExpectAllBack(chair);
        // The points are paid even though the chair's own cut-scene never played.
        EXPECT_EQ(gm->data.user.prankPoint, points + 5);
        // And the spot can be used again.
        chair->SetAdsRequired(false);
        ASSERT_TRUE(Use(chair));
        EXPECT_TRUE(chair->IsPranking());
        PlayOut();
        // Put back only after the second prank is over, so that use also ran with the template
        // still missing in the first case.
        cutscenes->cutsceneMap.Set(Cutscene::BrokenChair, chairScene);
        PlayOut();
    }
}

TEST_F(NeighborPrankTest, TheHandsDecideWhetherTheSpotCanBeFocused) {
    PickableItemConfig config;
    config.itemId = "thing";
    auto* ball = hands.MakeItem("Ball", &config, {0, 1, 1});
    auto* stuck = hands.MakeItem<TestStuckItem>("Stuck", &config, {0, 1, 1.5f});

    EXPECT_TRUE(chair->CanInteract(&hands.data));
    // An item that cannot be put down blocks the spot, while the ball below does not, because it
    // can be dropped on use.
    hands.hands->ForceHoldItem(stuck, true);
    EXPECT_FALSE(chair->CanInteract(&hands.data));
    hands.hands->ForceReleaseOnHandItem(false);

    hands.hands->ForceHoldItem(ball, true);
    ASSERT_TRUE(chair->CanInteract(&hands.data));
    static_cast<BaseNeighborPrankInteractable*>(chair)->Interact(&hands.data);
    // One step is enough for the ball to leave both the hands' data and its own in-hand state.
    game.world.Step();
    EXPECT_EQ(hands.data.CarryingItem(), nullptr);
    EXPECT_FALSE(ball->IsInHand());
    // Busy: it cannot be focused until the prank ends.
    EXPECT_FALSE(chair->CanInteract(&hands.data));
    PlayOut();
    EXPECT_TRUE(chair->CanInteract(&hands.data));
}

TEST_F(NeighborPrankTest, TheKoiPondsTapRunsAfterTheStartAndAfterEachPrank) {
    EXPECT_TRUE(tap->IsActive());
    for (int round = 0; round < 2; ++round) {
        // The second round is no longer the free first prank, so without this the use would only
        // ask for an ad.
        koi->SetAdsRequired(false);
        ASSERT_TRUE(Use(koi));
        EXPECT_FALSE(tap->IsActive());
        // At 1.4 s the fade must not exist yet, which shows that the tap's pause comes before it.
        game.world.StepSeconds(1.4);
        EXPECT_EQ(PopupFade::Instance(), nullptr);  // the fade comes 1.5 s after the tap
        PlayOut();
        EXPECT_TRUE(tap->IsActive()) << round;
        ExpectAllBack(koi);
    }
}

TEST_F(NeighborPrankTest, TheCockroachIsFreeExactlyWhileItsQuestHoldsTheStep) {
    QuestStepConfig put, watch;
    QuestConfig quest;
    // The steps are in playing order: putting the cockroach in comes first, watching the cut-scene
    // second.
    quest.steps.resize(2);
    quest.steps[0].stepConfig = &put;
    quest.steps[1].stepConfig = &watch;
    cockroach->putCockroachStep = &put;
    cockroach->watchCutsceneStep = &watch;

    // The first prank (elsewhere) is over.
    ASSERT_TRUE(Use(koi));
    PlayOut();
    ASSERT_FALSE(gm->data.user.isFirstPrankInteract);

    struct Case {
        const char* name;
        bool questHolds;
        bool free;
    };
    // The cases build on one another: the second removes the quest that the first added, and the
    // third adds the same quest again.
    for (const Case& c : {Case{"the quest holds the step", true, true}, Case{"the quest ended", false, false},
                          Case{"a new quest holds it again", true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.questHolds) {
            quests->AddQuest(&quest, false);
        } else {
            quests->ForceRemoveQuest(&quest);
        }
        forceUnlocks.clear();
        // The icon, the start of the prank and the forced unlock must agree: when free there is no
        // icon and no request, otherwise both appear and the prank stays idle.
        EXPECT_EQ(Focus(cockroach), !c.free);
        ASSERT_TRUE(Use(cockroach));
        EXPECT_EQ(cockroach->IsPranking(), c.free);
        EXPECT_EQ(forceUnlocks.empty(), c.free);
        if (c.free) {
            // The clip runs from 0.9 to 1.9 s, so at 1.5 s it is past its middle, and the first
            // step is done before the action ends. The second step needs the cut-scene to play
            // out.
            game.world.StepSeconds(1.5);
            EXPECT_TRUE(put.IsDone());
            PlayOut();
            EXPECT_TRUE(watch.IsDone());
            EXPECT_FALSE(cockroach->IsPranking());
        }
        Unfocus(cockroach);
    }
}

TEST_F(NeighborPrankTest, ThePropIsInTheRightHandDuringTheClipAndAPlacedTrapStaysUntilTheCutscene) {
    engine::Transform* hand = hands.Container(CarryType::RightHandLoose);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(trap->mouseTrapPlaceholder->ActiveSelf());
    ASSERT_TRUE(Use(trap));
    // The placeholder and the bubble go as soon as the spot is used, before any time has passed.
    EXPECT_FALSE(trap->mouseTrapPlaceholder->ActiveSelf());
    EXPECT_FALSE(trap->interactBubble->ActiveSelf());
    // Set-up 0.5 s and the put-down 0.4 s: then the trap is in the hand, in first person.
    game.world.StepSeconds(1.0);
    ASSERT_EQ(hand->ChildCount(), 1);
    engine::SceneObject* held = &hand->GetChild(0)->Object();
    EXPECT_EQ(held->layer, Layer::FPV());
    ExpectNear(held->GetTransform().LocalPosition(), {0, 0, 0}, 1e-4f);
    // At 0.6 of the clip it is put at the placeholder, in the world.
    game.world.StepSeconds(0.6);
    EXPECT_EQ(hand->ChildCount(), 0);
    ASSERT_NE(trap->Placed(), nullptr);
    EXPECT_EQ(trap->Placed()->layer, Layer::Default());
    ExpectNear(trap->Placed()->GetTransform().Position(), {13, 0, 6}, 1e-4f);
    // The clip began 0.9 s in; its rest, the put-down and the fade-in follow (to 2.6 s): the
    // cut-scene's start takes the trap away.
    game.world.StepSeconds(0.8);
    EXPECT_NE(trap->Placed(), nullptr);
    // At 2.8 s the fade-in has ended and the cut-scene has started.
    game.world.StepSeconds(0.4);
    EXPECT_EQ(trap->Placed(), nullptr);
    PlayOut();
    EXPECT_TRUE(trap->mouseTrapPlaceholder->ActiveSelf());
    ExpectAllBack(trap);
}

TEST_F(NeighborPrankTest, TheCutsceneStartPutsThePlayerInFrontOfTheDoorWithHudAndIndicatorsAway) {
    ASSERT_TRUE(Use(chicken));
    // Set-up 0.5 s, half the clip: the door opens.
    game.world.StepSeconds(0.5 + 0.5 + 0.35);
    EXPECT_GT(std::abs(engine::QuatToEuler(chicken->doorPivot->GetTransform().LocalRotation()).y), 50);
    // The other half, the fade-in and its move.
    game.world.StepSeconds(0.5 + 0.3 + 0.4);
    EXPECT_FALSE(HudOn());
    EXPECT_FALSE(IndicatorsOn());
    EXPECT_FALSE(BreakAdsOn());
    EXPECT_FALSE(CanMove());  // still off once the move has arrived
    ExpectNear(rig.Position(), {14.6f, 0, 2.0f}, 0.05f);
    // Rotating the forward axis tests that the door is shut again without comparing quaternions,
    // where q and -q mean the same rotation.
    ExpectNear(chicken->doorPivot->GetTransform().LocalRotation() * Vec3(0, 0, 1), {0, 0, 1}, 1e-3f);
    PlayOut();
    ExpectAllBack(chicken);
}

TEST_F(NeighborPrankTest, HalfwayThroughTheClipTheCockroachLandsInTheCupAndTheGraffitiFadesIn) {
    ASSERT_TRUE(Use(cockroach));
    // Set-up 0.5 s, put-down 0.4 s, half the 1 s clip, then the 0.3 s drop.
    game.world.StepSeconds(0.5 + 0.4 + 0.5 + 0.35);
    ASSERT_EQ(cockroach->cockroachDrop->GetTransform().ChildCount(), 1);
    engine::Transform* roach = cockroach->cockroachDrop->GetTransform().GetChild(0);
    EXPECT_EQ(roach->Object().layer, Layer::Default());
    ExpectNear(roach->LocalPosition(), {0, 0, 0}, 1e-3f);
    // After the other half and the put-down it is gone with the prop.
    game.world.StepSeconds(0.5 + 0.4);
    EXPECT_EQ(cockroach->cockroachDrop->GetTransform().ChildCount(), 0);
    PlayOut();

    painting->SetAdsRequired(false);  // the first prank is over: as the ad flow does once the ad pays
    ASSERT_TRUE(Use(painting));
    ASSERT_TRUE(painting->IsPranking());
    engine::Renderer* graffiti = painting->graffiti.Get();
    // 1.35 s, just before the middle of the clip at 1.4 s, so the graffiti must still be hidden.
    game.world.StepSeconds(0.5 + 0.4 + 0.45);
    EXPECT_FALSE(graffiti->Object().ActiveSelf());
    // 1.45 s, just after the middle: visible, but with an alpha still below one half, so it fades
    // in and does not pop up at full strength.
    game.world.StepSeconds(0.1);
    EXPECT_TRUE(graffiti->Object().ActiveSelf());
    EXPECT_LT(graffiti->GetMaterial()->color.a, 0.5f);
    // At 1.8 s, still within the clip, the fade of the graffiti is complete.
    game.world.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(graffiti->GetMaterial()->color.a, 1.0f);
    // It stays until the fade has covered the screen: the clip ends at 1.9 s, the put-down at
    // 2.3 s, the fade-in at 2.6 s.
    game.world.StepSeconds(0.6);
    EXPECT_TRUE(graffiti->Object().ActiveSelf());
    // At 2.8 s the screen is covered, so it can be hidden again for the next prank.
    game.world.StepSeconds(0.4);
    EXPECT_FALSE(graffiti->Object().ActiveSelf());
    PlayOut();
    ExpectAllBack(painting);
}

}  // namespace
}  // namespace test
