#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/Config/CustomizableInteriorConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Controllers/CamController.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyCabinet.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyCradle.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPlace.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabySeeSawOnboarding.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyTutorialController.h"
#include "Scripts/Gameplay/Interact/Human/NpcActionPoint.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyPowder.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/CustomizableInteriorController.h"
#include "Scripts/Quests/TutorialLine.h"
#include "Scripts/UI/Panels/PopupChangeClothes.h"
#include "Scripts/UI/Panels/PopupCustomizeInterior.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/LineView.h"
#include "engine/render/VirtualCamera.h"
#include "services/registry/ServiceRegistry.h"
#include "services/analytics/SimAnalyticsService.h"
#include "support/BabyRig.h"

using namespace engine;
using test::ExpectNear;

namespace {

// The baby and a house of places: the cradle, the high chair and the clothes cabinet, each on a
// focus collider of its own, with a seat and a step; the house registry with the changing
// table's point east of the player.
class BabyPlaceTest : public ::testing::Test, protected test::BabyRig {
protected:
    BabyPlaceTest() {
        // The game manager's start would load the gameplay scene over this house.
        game.world.Runtime().Scenes().SetBuildList({});
        User().babyPlace = 0;
        User().trackedTutFunnelIds.clear();
        // The baby's own collider, for the settle.
        baby->physicAgent->col = baby->Object().GetComponent<BoxCollider>();
        house = CreateObject("House")->AddComponent<HouseManager>();
        house->ChangingTablePoint = CreateObject("Changing table point");
        house->ChangingTablePoint->GetTransform().SetPosition({3, 1, 0});
        cradle = Place<BabyCradle>(BabyPlaceType::Cradle, {-2, 0.5f, 1}, &cradleStep);
        cradle->interactCol = cradle->interactCollider;
        cradle->posture = BabyPosture::Lying;
        auto* customize = cradle->Object().AddComponent<CustomizableInteriorController>();
        customize->config = &cradleLooks;
        cradle->customizableInteriorController = customize;
        highChair = Place<BabyPlace>(BabyPlaceType::HighChair, {2, 0.6f, 1}, &highChairStep);
        cabinet = Place<BabyCabinet>(BabyPlaceType::Cabinet, {0, 0.5f, 2}, nullptr);
        cabinet->storeBabyPlace = false;
        game.world.Step();
    }
    ~BabyPlaceTest() override { RemoteConfigManager::onboardingIndex = 0; }

    template <class T>
    T* Place(BabyPlaceType type, const Vec3& at, QuestStepConfig* step) {
        SceneObject* obj = CreateObject(EnumName(type));
        obj->GetTransform().SetPosition(at);
        obj->layer = 9;
        auto* collider = obj->AddComponent<BoxCollider>();
        collider->isTrigger = true;
        SceneObject* seat = CreateObject("Seat", &obj->GetTransform());
        seat->GetTransform().SetLocalPosition({0, 0.1f, 0});
        T* place = obj->AddComponent<T>();
        place->placeType = type;
        place->interactCollider = collider;
        place->placeTrans = seat;
        place->placeBabyQuestStep = step;
        return place;
    }
    // How many times the funnel step went out.
    static int Reported(const std::string& step) {
        int n = 0;
        for (const auto& e : services::ServiceRegistry::Current().Find<services::SimAnalyticsService>()->EventsNamed(
                 "tarnel_tutorial_complete"))
            n += std::get<std::string>(e.params[0].value) == step;
        return n;
    }
    // The player's heading, in degrees within (-180, 180].
    float Yaw() {
        float y = std::fmod(hands.playerObject->GetTransform().EulerAngles().y, 360.0f);
        if (y > 180) y -= 360;
        if (y <= -180) y += 360;
        return y;
    }
    // The first-person camera with its brain, the player's camera and the clothes camera (off).
    struct Cameras {
        Camera* fpv;
        VirtualCamera* player;
        VirtualCamera* clothes;
    };
    Cameras MakeCameras() {
        auto* fpv = CreateObject("First person")->AddComponent<Camera>();
        auto* brain = fpv->Object().AddComponent<CameraBrain>();
        Cameras c{fpv, CreateObject("Player cam")->AddComponent<VirtualCamera>(),
                  CreateObject("Clothes cam")->AddComponent<VirtualCamera>()};
        c.clothes->SetEnabled(false);
        house->BabyChangeClothesCam = c.clothes;
        auto* cams = CreateObject("Cameras")->AddComponent<CamController>();
        cams->brain = brain;
        cams->playerCam = c.player;
        cams->fpvCam = fpv;
        hands.player->Interact = hands.hands;
        game.world.Step();
        return c;
    }
    GameData::UserData& User() { return GameManager::Instance()->data.user; }
    Collider* BabyCollider() { return baby->Object().GetComponent<BoxCollider>(); }
    // Puts the carried baby in the place as the hands do.
    void PutIn(BabyPlace* place) {
        Carry(baby);
        ASSERT_TRUE(place->CanInteract(&hands.data));
        place->Interact(&hands.data);
    }

    HouseManager* house = nullptr;
    CustomizableInteriorConfig cradleLooks;
    QuestStepConfig cradleStep, highChairStep;
    BabyCradle* cradle = nullptr;
    BabyPlace* highChair = nullptr;
    BabyCabinet* cabinet = nullptr;
};

// Where the scene starts the baby, for each value the save may hold: the place it names, the
// cradle for a new game and for any value no place of this house answers to (which is logged).
TEST_F(BabyPlaceTest, TheSceneStartsTheBabyInItsSavedPlaceOrElseInTheCradle) {
    struct Case {
        int saved;
        BabyPlace* expected;
        bool logged;
    };
    const std::vector<Case> cases = {
        {0, cradle, false},       // a new game
        {2, highChair, false},    // last left in the high chair
        {3, cradle, true},        // a swing this house has not got
        {42, cradle, true},       // out of range
        {-1, cradle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        User().babyPlace = c.saved;
        LogCapture log;
        BabyPlace::SeatAtSavedPlace(*baby);
        BabyPlace* expected = c.expected;
        EXPECT_EQ(baby->CurrentPlace(), expected);
        EXPECT_TRUE(expected->IsBabyInside());
        EXPECT_EQ(baby->GetTransform().Parent(), &expected->placeTrans->GetTransform());
        ExpectNear(baby->GetTransform().LocalPosition(), {0, 0, 0});
        EXPECT_EQ(baby->CurrentPosture(), expected->posture);
        EXPECT_FALSE(expected->interactCollider->Enabled());
        EXPECT_TRUE(BabyCollider()->Enabled());
        EXPECT_TRUE(expected->placeBabyQuestStep->IsDone());
        bool warned = false;
        for (const auto& line : log.Lines())
            warned |= line.level == LogLevel::Warning && line.text.find("saved place") != std::string::npos;
        EXPECT_EQ(warned, c.logged);
        EXPECT_EQ(User().babyPlace, static_cast<int>(expected->placeType));
        expected->ClearBabyInside();
    }
    // "110" went out with the first start in the high chair and never again.
    User().babyPlace = 2;
    BabyPlace::SeatAtSavedPlace(*baby);
    EXPECT_EQ(baby->CurrentPlace(), highChair);
    EXPECT_EQ(Reported("110"), 1);
}

TEST_F(BabyPlaceTest, AHouseWithoutTheSavedPlaceOrACradleCreatesNoBabyAndSaysSo) {
    DestroyImmediate(&cradle->Object());
    User().babyPlace = 9;
    LogCapture log;
    EXPECT_EQ(BabyPlace::PlaceForSavedValue(9), nullptr);
    BabyPlace::SeatAtSavedPlace(*baby);
    EXPECT_EQ(baby->CurrentPlace(), nullptr);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().level, LogLevel::Warning);
}

// The baby leaves the hands at once and glides to its seat over 0.2 s with its colliders off;
// they come back when it has settled.
TEST_F(BabyPlaceTest, TheBabySettlesWithItsCollidersOffAndTheyComeBackAfter) {
    baby->GetTransform().SetPosition({1, 1.2f, 0.5f});
    PutIn(highChair);
    EXPECT_TRUE(hands.data.IsNotCarryingItem());
    EXPECT_TRUE(highChair->IsBabyInside());
    EXPECT_FALSE(highChair->interactCollider->Enabled());
    EXPECT_TRUE(highChairStep.IsDone());
    EXPECT_EQ(User().babyPlace, static_cast<int>(BabyPlaceType::HighChair));
    EXPECT_FALSE(BabyCollider()->Enabled());
    game.world.StepSeconds(0.1);
    EXPECT_FALSE(BabyCollider()->Enabled());
    EXPECT_GT(glm::length(baby->GetTransform().LocalPosition()), 0.01f);
    game.world.StepSeconds(0.15);
    EXPECT_TRUE(BabyCollider()->Enabled());
    ExpectNear(baby->GetTransform().LocalPosition(), {0, 0, 0});
    ExpectNear(baby->GetTransform().Position(), highChair->placeTrans->GetTransform().Position());
}

// With a baby in it a place takes no other; the cradle then opens its customisation instead.
TEST_F(BabyPlaceTest, AnOccupiedPlaceRefusesTheBabyExceptTheCradleWhichCustomises) {
    // A second baby starts the scene in the cradle (a new game's place).
    SceneObject* twinObject = CreateObject("Twin");
    twinObject->AddComponent<BoxCollider>();
    twinObject->AddComponent<PhysicAgent>();
    auto* twin = twinObject->AddComponent<Baby>();
    twin->ItemConfig = &config;
    game.world.Step();
    ASSERT_EQ(cradle->BabyInside(), twin);

    Carry(baby);
    ASSERT_TRUE(cradle->CanInteract(&hands.data));
    cradle->Interact(&hands.data);
    EXPECT_EQ(cradle->BabyInside(), twin);
    EXPECT_TRUE(Carries(baby));
    auto* customize = game.gui->GetPanel<PopupCustomizeInterior>();
    ASSERT_NE(customize, nullptr);
    EXPECT_EQ(customize->Config(), &cradleLooks);
    CustomizableInteriorConfig otherLooks;
    cradle->customizableInteriorController->config = &otherLooks;
    game.world.StepSeconds(1);

    highChair->Interact(&hands.data);
    game.world.StepSeconds(0.3);
    Carry(twin);
    EXPECT_FALSE(highChair->CanInteract(&hands.data));
    EXPECT_FALSE(cabinet->CanInteract(&hands.data) && cabinet->IsBabyInside());
    // An empty cradle takes the baby and opens nothing.
    ASSERT_TRUE(cradle->CanInteract(&hands.data));
    cradle->Interact(&hands.data);
    EXPECT_EQ(cradle->BabyInside(), twin);
    EXPECT_EQ(customize->Config(), &cradleLooks);
    // Nothing but a baby goes into a place.
    Carry(Item<BabyPowder>("Powder"));
    EXPECT_FALSE(cabinet->CanInteract(&hands.data));
}

TEST_F(BabyPlaceTest, APickUpFreesThePlace) {
    PutIn(highChair);
    game.world.StepSeconds(0.3);
    ASSERT_EQ(baby->CurrentPlace(), highChair);
    Carry(baby);
    EXPECT_FALSE(highChair->IsBabyInside());
    EXPECT_TRUE(highChair->interactCollider->Enabled());
    EXPECT_FALSE(highChairStep.IsDone());
    EXPECT_EQ(baby->CurrentPlace(), nullptr);
    EXPECT_TRUE(highChair->CanInteract(&hands.data));
}

// The first lift out of the cradle rests it for 10 s and, in the first onboarding, turns the
// player to the changing table; later lifts, or another onboarding, do neither.
TEST_F(BabyPlaceTest, OnlyTheFirstExitFromTheCradleRestsItAndTurnsThePlayerToTheChangingTable) {
    struct Case {
        int onboarding;
        bool turns;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.onboarding);
        User().trackedTutFunnelIds.clear();
        RemoteConfigManager::onboardingIndex = c.onboarding;
        hands.playerObject->GetTransform().SetEulerAngles({0, 0, 0});
        game.world.Step();
        User().babyPlace = 0;
        BabyPlace::SeatAtSavedPlace(*baby);
        ASSERT_EQ(baby->CurrentPlace(), cradle);

        Carry(baby);
        EXPECT_FALSE(cradle->IsBabyInside());
        EXPECT_FALSE(cradle->interactCol->Enabled());
        EXPECT_TRUE(User().IsTutComplete("40"));
        game.world.StepSeconds(1);
        // The table stands due east (yaw 90) of the player.
        EXPECT_NEAR(Yaw(), c.turns ? 90 : 0, 1);
        game.world.StepSeconds(8.8);
        EXPECT_FALSE(cradle->interactCol->Enabled());
        game.world.StepSeconds(0.3);
        EXPECT_TRUE(cradle->interactCol->Enabled());

        // A second time: no rest, no turn.
        hands.playerObject->GetTransform().SetEulerAngles({0, 0, 0});
        game.world.Step();
        cradle->Interact(&hands.data);
        game.world.StepSeconds(0.3);
        Carry(baby);
        EXPECT_TRUE(cradle->interactCol->Enabled());
        game.world.StepSeconds(1);
        EXPECT_NEAR(Yaw(), 0, 1);
        hands.hands->TryDropItem(true);
        game.world.StepSeconds(0.5);
    }
    EXPECT_EQ(Reported("40"), 2);
}

// The clothes cabinet: the hands wait while the popup is up, the view goes to the clothes camera;
// confirming or closing brings back the player's camera and then the hands.
TEST_F(BabyPlaceTest, TheCabinetHoldsTheHandsUntilThePopupIsConfirmedOrClosedAndBothRestoreTheView) {
    const auto [fpv, playerCam, clothesCam] = MakeCameras();

    for (const char* button : {"btnConfirm", "btnClose"}) {
        SCOPED_TRACE(button);
        User().babyPlace = 0;
        PutIn(cabinet);
        EXPECT_FALSE(hands.hands->CanInteract());
        PopupChangeClothes* popup = PopupChangeClothes::Instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Character(), CharacterId::Baby);
        EXPECT_FALSE(popup->IsPreview());
        // The cabinet is not where the baby starts the next time.
        EXPECT_EQ(User().babyPlace, 0);
        EXPECT_FALSE(clothesCam->Enabled());
        game.world.StepSeconds(0.2);
        EXPECT_TRUE(clothesCam->Enabled());
        EXPECT_FALSE(fpv->Enabled());
        game.world.StepSeconds(1);
        EXPECT_FALSE(hands.hands->CanInteract());

        ASSERT_TRUE(game.ui.Click(button));
        EXPECT_EQ(PopupChangeClothes::Instance(), nullptr);
        EXPECT_TRUE(playerCam->Enabled());
        EXPECT_FALSE(hands.hands->CanInteract());
        game.world.StepSeconds(0.6);
        EXPECT_TRUE(fpv->Enabled());
        EXPECT_TRUE(hands.hands->CanInteract());
        // The baby waits in the cabinet for the player.
        EXPECT_EQ(baby->CurrentPlace(), cabinet);
        Carry(baby);
        EXPECT_FALSE(cabinet->IsBabyInside());
        hands.hands->TryDropItem(true);
        game.world.StepSeconds(0.5);
    }
}

// A popup closed before the view has turned to the cabinet leaves the view with the player.
TEST_F(BabyPlaceTest, ClosingTheClothesAtOnceKeepsThePlayersView) {
    const Cameras cams = MakeCameras();
    PutIn(cabinet);
    ASSERT_TRUE(game.ui.Click("btnClose"));
    game.world.StepSeconds(1);
    EXPECT_FALSE(cams.clothes->Enabled());
    EXPECT_TRUE(cams.player->Enabled());
    EXPECT_TRUE(cams.fpv->Enabled());
    EXPECT_TRUE(hands.hands->CanInteract());
}

// The guide line to the baby: only on the first level, not in the level group that skips it, once
// a run, and never again once the save says it was done; the pet houses wait while it shows.
TEST_F(BabyPlaceTest, TheIntroGuideLineShowsOnTheFirstLevelOnceARun) {
    auto* lineObject = CreateObject("Tutorial line");
    lineObject->AddComponent<LineView>();
    auto* line = lineObject->AddComponent<TutorialLine>();
    line->line = lineObject->GetComponent<LineView>();
    auto* tutorial = CreateObject("Baby tutorial")->AddComponent<BabyTutorialController>();
    tutorial->babyPoint = &baby->Object();
    game.world.Step();
    GameData& data = GameManager::Instance()->data;
    struct Case {
        int level;
        int group;
        bool finished;
    };
    for (const Case c : {Case{1, 0, false}, Case{0, 2, false}, Case{0, 0, true}}) {
        BabyTutorialController::ResetRunForTests();
        data.userLevelData.SetLevel(c.level);
        RemoteConfigManager::levelGroupIndexAndroid = c.group;
        data.user.guideTutFinished = c.finished;
        tutorial->ShowIntroGuideLine();
        EXPECT_FALSE(line->IsShowing()) << c.level << " " << c.group << " " << c.finished;
    }
    BabyTutorialController::ResetRunForTests();
    data.userLevelData.SetLevel(0);
    RemoteConfigManager::levelGroupIndexAndroid = 0;
    data.user.guideTutFinished = false;
    tutorial->ShowIntroGuideLine();
    EXPECT_TRUE(line->IsShowing());
    tutorial->HideGuideLine();
    EXPECT_FALSE(line->IsShowing());
    // The same run does not show it twice, though the save has not marked it done.
    tutorial->ShowIntroGuideLine();
    EXPECT_FALSE(line->IsShowing());
    tutorial->MarkShowIntroGuideLine();
    EXPECT_TRUE(data.user.guideTutFinished);
    BabyTutorialController::ResetRunForTests();
}

// The seesaw lesson: out of its place, the baby sits crying on the sandpit's spot; lifting it
// turns the player to the seesaw, once.
TEST_F(BabyPlaceTest, TheSeesawLessonSitsTheBabyCryingInTheSandAndThePickUpTurnsThePlayerOnce) {
    SceneObject* sandObject = CreateObject("Sand");
    sandObject->GetTransform().SetPosition({0, 0, 4});
    auto* sand = sandObject->AddComponent<NpcActionPoint>();
    sand->MainPoint = CreateObject("Main", &sandObject->GetTransform());
    sand->MainPoint->GetTransform().SetLocalPosition({0, 0.15f, 0.5f});
    house->BabySandSittingPlaces = sand;
    house->SeesawPoint = CreateObject("Seesaw");
    house->SeesawPoint->GetTransform().SetPosition({-3, 0.5f, 0});
    auto* lesson = CreateObject("Lesson")->AddComponent<BabySeeSawOnboarding>();
    lesson->baby = baby;
    User().babyPlace = 2;
    BabyPlace::SeatAtSavedPlace(*baby);
    hands.playerObject->GetTransform().SetEulerAngles({0, 0, 0});
    game.world.Step();

    lesson->OnQuestStart();
    EXPECT_FALSE(highChair->IsBabyInside());
    EXPECT_EQ(baby->GetTransform().Parent(), nullptr);
    ExpectNear(baby->GetTransform().Position(), {0, 0.15f, 4.5f});
    EXPECT_EQ(baby->CurrentPosture(), BabyPosture::Sitting);
    EXPECT_TRUE(baby->DroppedTooLong);
    EXPECT_EQ(Clip(), anim->sitCry.clip);

    Carry(baby);
    game.world.StepSeconds(1);
    EXPECT_NEAR(Yaw(), -90, 1);
    hands.hands->TryDropItem(true);
    game.world.StepSeconds(0.5);
    hands.playerObject->GetTransform().SetEulerAngles({0, 0, 0});
    game.world.Step();
    Carry(baby);
    game.world.StepSeconds(1);
    EXPECT_NEAR(Yaw(), 0, 1);
}

}  // namespace
