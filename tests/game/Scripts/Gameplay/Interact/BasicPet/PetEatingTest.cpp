/*
 * Runs pets through meals and the toilet trips that follow, in a house with bowls and a feeder. A
 * meal needs the pet at its bowl and food in the bowl; once eaten, it restores satiety and, for
 * some kinds, adds to a count kept in the game data. The toilet tests skip the eating and call
 * OnPetEat themselves, then step the world, answer the need when it comes and count trips and
 * messes.
 */
#include "Scripts/Gameplay/Interact/BasicPet/PetEatingController.h"

#include <gtest/gtest.h>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetToiletController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"
#include "engine/core/Random.h"
#include "engine/runtime/World.h"
#include "PetWorld.h"

namespace test {
namespace {

class PetEatingTest : public ::testing::Test {
protected:
    BasicPet* Fed(PetType type, const engine::Vec3& at) {
        BasicPet* pet = pets.Pet(type, at);
        pet->Init();
        return pet;
    }
    // Sends the pet to its bowl and fills the bowl once it waits there; true when it has eaten.
    bool Meal(BasicPet* pet) {
        PetEatingController& eating = *pet->EatingController;
        eating.GoToEat();
        PetBowl* bowl = eating.Bowl();
        if (!pets.Until([&] { return !pet->QLAgent->IsMoving(); }, 10)) return false;
        pets.house.world.StepSeconds(0.5);
        // Filling waits until the pet has stopped, so the two-second meal starts here and the 2.2
        // seconds below cover it.
        bowl->Fill();
        pets.house.world.StepSeconds(2.2);
        return !bowl->IsFilled() && eating.Satiety() > 99;
    }
    int& EatCount() { return pets.gm->data.breakAdsData.petEatCount; }

    PetWorld pets;
};

TEST_F(PetEatingTest, AtAnEmptyBowlItWaitsAndFillingItStartsATwoSecondMeal) {
    BasicPet* dog = pets.Pet(PetType::Dog, {0, 0, -3});
    // Equal bounds leave one possible hunger rate, so the wait of 50.2 s below ends in hunger on
    // every run.
    dog->EatingController->minHungerRate = 2;
    dog->EatingController->maxHungerRate = 2;
    dog->Init();
    int eaten = 0;
    dog->EatingController->onEat.AddListener(this, [&] { ++eaten; });
    pets.house.world.StepSeconds(50.2);
    ASSERT_TRUE(dog->EatingController->IsHungry());
    dog->EatingController->GoToEat();
    ASSERT_TRUE(pets.Until([&] { return !dog->QLAgent->IsMoving(); }, 10));
    const engine::Vec3 at = dog->GetTransform().Position();
    EXPECT_NEAR(at.x, 3, 0.4f);
    EXPECT_NEAR(at.z, -3, 0.4f);
    // An empty bowl: it waits for as long as it stays empty.
    pets.house.world.StepSeconds(20);
    EXPECT_TRUE(dog->EatingController->IsHungry());
    EXPECT_EQ(eaten, 0);
    pets.dogBowl->Fill();
    // 1.9 s falls short of the two-second meal and 0.2 s more passes it, so the end is pinned to
    // between 1.9 and 2.1 s.
    pets.house.world.StepSeconds(1.9);
    EXPECT_TRUE(dog->EatingController->IsHungry());
    pets.house.world.StepSeconds(0.2);
    EXPECT_FALSE(dog->EatingController->IsHungry());
    EXPECT_FALSE(pets.dogBowl->IsFilled());
    EXPECT_EQ(eaten, 1);
    EXPECT_EQ(EatCount(), 1);
    EXPECT_TRUE(dog->CanInteract(nullptr));
}

TEST_F(PetEatingTest, DogAndCatMealsCountTowardsTheFeederOfferAndCapybaraMealsDoNot) {
    struct Case {
        PetType type;
        int counted;
    };
    for (const Case& c : {Case{PetType::Dog, 2}, Case{PetType::Cat, 2}, Case{PetType::Capybara, 0}}) {
        SCOPED_TRACE(engine::EnumName(c.type));
        // The count lives in the shared game data, so without this the last kind's meals would
        // carry over.
        EatCount() = 0;
        BasicPet* pet = Fed(c.type, {0, 0, -3.5f});
        ASSERT_TRUE(Meal(pet));
        ASSERT_TRUE(Meal(pet));
        EXPECT_EQ(EatCount(), c.counted);
        engine::Destroy(&pet->Object());
        pets.house.world.Step();
    }
}

TEST_F(PetEatingTest, WithTheFeederUnlockedItEatsAtOnceAndTheFeederRefills) {
    // The unlock is both saved and announced before the pet exists, so the feeder is already its
    // bowl when Init returns.
    pets.gm->data.user.inventoryData.isAutomaticPetFeederUnlocked = true;
    EventGlobalManager::Instance()->onGetAutomaticPetFeeder.Invoke();
    BasicPet* cat = Fed(PetType::Cat, {0, 0, -3});
    ASSERT_EQ(cat->EatingController->Bowl(), pets.catFeeder);
    ASSERT_TRUE(pets.catFeeder->IsFilled());
    cat->EatingController->GoToEat();
    ASSERT_TRUE(pets.Until([&] { return !cat->QLAgent->IsMoving(); }, 10));
    pets.house.world.StepSeconds(2.1);
    EXPECT_GT(cat->EatingController->Satiety(), 99);
    EXPECT_TRUE(pets.catFeeder->IsFilled());
}

class PetToiletTest : public ::testing::Test {
protected:
    PetToiletTest() {
        dog = pets.Pet(PetType::Dog, {0, 0, -3});
        dog->Init();
        toilet = dog->ToiletController.Get();
        // The game's own messes.
        engine::Content& content = pets.house.world.Runtime().GetContent();
        toilet->peeStainTemplate = content.LoadTemplate("items/PeeStain.json")->GetComponent<Stain>();
        toilet->poopTemplate = content.LoadTemplate("items/Poop.json");
        EXPECT_NE(toilet->peeStainTemplate.Get(), nullptr);
        // Equal bounds fix the delay before a trip at one second, which the waits in the tests
        // rely on.
        toilet->minDelay = 1;
        toilet->maxDelay = 1;
    }
    int Messes() { return static_cast<int>(engine::FindAll<Stain>().size()); }
    // Answers the call whenever the toilet is needed, as the pet's graph does, for `seconds`.
    int TripsOver(float seconds) {
        int trips = 0;
        // A frame is 0.02 s, so 10 seconds make 500 passes. Asking both questions counts a trip
        // once, when it starts, however many frames it lasts.
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            if (toilet->NeedToilet() && !toilet->IsAnsweringNatureCall()) {
                toilet->AnswerNatureCall();
                ++trips;
            }
            pets.house.world.Step();
        }
        return trips;
    }

    PetWorld pets;
    BasicPet* dog = nullptr;
    PetToiletController* toilet = nullptr;
};

TEST_F(PetToiletTest, ZeroToOneExtraTripsGiveExactlyOneTripPerCycle) {
    toilet->minEatCount = 1;
    toilet->minToiletCount = 0;
    // The upper bound is left out of the draw: 0 to 1 gives 0 extra trips, so one trip in all,
    // while 2 to 3 in the next test gives 2 extras and three trips.
    toilet->maxToiletCount = 1;
    engine::Random::Global().Seed(5);
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        EXPECT_FALSE(toilet->NeedToilet());
        toilet->OnPetEat();
        EXPECT_EQ(toilet->ToiletCount(), 0);
        EXPECT_EQ(TripsOver(10), 1);
        // Back at zero, the count lets the next single meal open a new cycle.
        EXPECT_EQ(toilet->EatCount(), 0);
        EXPECT_EQ(Messes(), cycle + 1);
    }
}

TEST_F(PetToiletTest, ExtraTripsEachWaitTheirOwnDelayAndNoneNeedsTheToiletBeforeTheMeals) {
    toilet->minEatCount = 2;
    toilet->minToiletCount = 2;
    toilet->maxToiletCount = 3;
    toilet->OnPetEat();
    // One meal of the two needed: five seconds pass, well beyond the one-second delay, with no
    // trip.
    EXPECT_EQ(TripsOver(5), 0);
    toilet->OnPetEat();
    EXPECT_FALSE(toilet->NeedToilet());
    pets.house.world.StepSeconds(1.1);
    EXPECT_TRUE(toilet->NeedToilet());
    EXPECT_EQ(TripsOver(10), 3);
    EXPECT_EQ(Messes(), 3);
    EXPECT_FALSE(toilet->NeedToilet());
}

TEST_F(PetToiletTest, ATripCalledDuringATripDoesNothing) {
    toilet->minEatCount = 1;
    toilet->minToiletCount = 0;
    toilet->maxToiletCount = 1;
    toilet->OnPetEat();
    pets.house.world.StepSeconds(1.1);
    // Pee is called directly, so a trip is already running when the two further calls come; had
    // either been taken up, there would be more than one mess.
    toilet->Pee();
    ASSERT_TRUE(toilet->IsAnsweringNatureCall());
    toilet->Defecate();
    toilet->Pee();
    pets.house.world.StepSeconds(1);
    EXPECT_FALSE(toilet->IsAnsweringNatureCall());
    EXPECT_EQ(Messes(), 1);
}

}  // namespace
}  // namespace test
