/*
 * Checks when pets' meals bring up an ad offer, which of the two popups it is, and that the reward
 * is paid after a rewarded ad is watched to the end. A bare eating controller stands in for a fed
 * pet: the tests write the meal count and the inventory, call TrySpecialOffer and look at the
 * popups. Rewards are read both from the saved inventory and from the events the fixture records.
 * Ads take time in the simulated service, so the waits have to cover loading, playing and closing.
 */
#include <gtest/gtest.h>

#include "QuorlinSDK/Scripts/QLGameSetting.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetEatingController.h"
#include "Scripts/UI/Panels/PopupBreakAdsReward.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "Scripts/UI/Panels/PopupPetFeederOffer.h"
#include "services/mediation/SimMediationService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/GameUi.h"

namespace test {
namespace {

// The pets' ad offers over the game's UI and the simulated mediation service.
class PetOfferTest : public ::testing::Test {
protected:
    PetOfferTest() {
        // The game manager without its start-up, which would load the gameplay scene.
        mediation = services::ServiceRegistry::Current().Find<services::SimMediationService>();
        mediation->initializeNever = true;
        gm = GameManager::Instance();
        // The manager is reached through Instance(), so its data is replaced to start every test
        // from a fresh state.
        gm->data = GameData();
        gm->gameSetting = game.world.Runtime().GetContent().Load<QLGameSetting>("config/game-setting.json#gameSetting");
        EventGlobalManager* hub = EventGlobalManager::Instance();
        hub->onGetAutomaticPetFeeder.Add(this, [this] { ++feederGrants; });
        hub->onUnlockPet.Add(this, [this](PetType type) { unlocked.push_back(type); });
        controller = engine::CreateObject("Eating")->AddComponent<PetEatingController>();
        game.world.Step();
    }
    // The listeners capture this fixture, so they are removed before it goes; an event raised
    // later would otherwise call into a destroyed object.
    ~PetOfferTest() override {
        EventGlobalManager::Instance()->onGetAutomaticPetFeeder.Remove(this);
        EventGlobalManager::Instance()->onUnlockPet.Remove(this);
    }
    // A rewarded ad loaded, as the ad manager has it once the gameplay scene is up.
    void LoadRewarded() {
        mediation->LoadRewarded(gm->gameSetting->rewardId);
        // Loading is not immediate, so the ad is given a moment to become ready.
        game.world.StepSeconds(0.2);
        ASSERT_TRUE(mediation->IsRewardedReady(gm->gameSetting->rewardId));
    }
    InventoryData& Inventory() { return gm->data.user.inventoryData; }
    int& EatCount() { return gm->data.breakAdsData.petEatCount; }

    GameUi game;
    GameManager* gm = nullptr;
    services::SimMediationService* mediation = nullptr;
    PetEatingController* controller = nullptr;
    int feederGrants = 0;
    std::vector<PetType> unlocked;
};

TEST_F(PetOfferTest, TwoMealsOpenTheOfferThatFitsAndResetTheCount) {
    struct Case {
        const char* name;
        int meals;
        bool capybara;
        bool feeder;
        bool feederOffer;
        bool specialOffer;
        int countAfter;
    };
    // Two meals are the threshold, and going past it, as with three, also resets the count to 0
    // rather than keeping the extra one. Without the capybara the combo is offered, with it the
    // feeder alone, and an owned feeder resets the count with no popup.
    for (const Case& c : {Case{"one meal", 1, false, false, false, false, 1},
                          Case{"no capybara yet", 2, false, false, false, true, 0},
                          Case{"with the capybara", 3, true, false, true, false, 0},
                          Case{"the feeder owned", 2, true, true, false, false, 0}}) {
        SCOPED_TRACE(c.name);
        Inventory().unlockedPets = c.capybara ? std::vector<std::string>{"capybara"} : std::vector<std::string>{};
        Inventory().isAutomaticPetFeederUnlocked = c.feeder;
        EatCount() = c.meals;
        controller->TrySpecialOffer();
        game.world.Step();
        EXPECT_EQ(EatCount(), c.countAfter);
        EXPECT_EQ(PopupPetFeederOffer::Instance() != nullptr, c.feederOffer);
        PopupBreakAdsSpecial* special = PopupBreakAdsSpecial::Instance();
        EXPECT_EQ(special != nullptr, c.specialOffer);
        if (special) {
            EXPECT_EQ(special->OfferType(), SpecialOfferType::FeaderCombo);
        }
        if (PopupPetFeederOffer* p = PopupPetFeederOffer::Instance()) p->Close();
        if (special) special->Close();
        // The popups need time to close, and one left open would be found by the next case.
        game.world.StepSeconds(1);
    }
}

TEST_F(PetOfferTest, TheComboRewardUnlocksTheFeederAndTheCapybara) {
    LoadRewarded();
    EatCount() = 2;
    controller->TrySpecialOffer();
    PopupBreakAdsSpecial* special = PopupBreakAdsSpecial::Instance();
    ASSERT_NE(special, nullptr);
    special->Accept();
    game.world.StepSeconds(1);
    // One second after accepting, the ad is still running, so nothing may be paid yet.
    EXPECT_FALSE(Inventory().isAutomaticPetFeederUnlocked);
    game.world.StepSeconds(3);
    EXPECT_TRUE(Inventory().isAutomaticPetFeederUnlocked);
    EXPECT_EQ(feederGrants, 1);
    EXPECT_EQ(unlocked, std::vector<PetType>{PetType::Capybara});
    EXPECT_NE(PopupNotification::Instance(), nullptr);
    game.world.StepSeconds(1);
    EXPECT_EQ(PopupBreakAdsSpecial::Instance(), nullptr);
}

TEST_F(PetOfferTest, TheFeederOfferPaysOnlyAWatchedAd) {
    PopupPetFeederOffer* offer = PopupPetFeederOffer::Show();
    ASSERT_NE(offer, nullptr);
    // Its refuse button comes after two seconds.
    ASSERT_NE(offer->btnRefuse.Get(), nullptr);
    EXPECT_FALSE(offer->btnRefuse->ActiveSelf());
    game.world.StepSeconds(2.1);
    EXPECT_TRUE(offer->btnRefuse->ActiveSelf());
    // No ad ready: nothing is paid, and one is loaded for next time.
    offer->Accept();
    game.world.StepSeconds(4);
    EXPECT_FALSE(Inventory().isAutomaticPetFeederUnlocked);
    // The failed try started this load itself; the test made no call for it.
    ASSERT_TRUE(mediation->IsRewardedReady(gm->gameSetting->rewardId));
    // Closed early: nothing.
    mediation->Shows(services::MediationFormat::Rewarded).PushAny({.watch = services::AdWatch::CloseEarly});
    offer->Accept();
    game.world.StepSeconds(4);
    EXPECT_FALSE(Inventory().isAutomaticPetFeederUnlocked);
    EXPECT_EQ(feederGrants, 0);
    LoadRewarded();
    offer->Accept();
    // A second tap while the ad plays shows no second ad.
    offer->Accept();
    game.world.StepSeconds(4);
    EXPECT_TRUE(Inventory().isAutomaticPetFeederUnlocked);
    EXPECT_EQ(feederGrants, 1);
    // This offer pays the feeder alone, while the combo also unlocks the capybara.
    EXPECT_TRUE(unlocked.empty());
    game.world.StepSeconds(1);
    EXPECT_EQ(PopupPetFeederOffer::Instance(), nullptr);
}

}  // namespace
}  // namespace test
