/*
 * Checks how a pet house gives the player its pet, either at start from the saved inventory or
 * later on an unlock. The listener beside the house passes on unlock events for its own kind, and
 * Unlock can also be called directly. Both ways must end in one pet, a hidden placeholder and one
 * id in the inventory, however often they are repeated.
 */
#include "Scripts/Gameplay/Interact/BasicPet/PetHouse.h"

#include <gtest/gtest.h>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetUnlockListener.h"
#include "engine/runtime/World.h"
#include "PetWorld.h"

namespace test {
namespace {

class PetHouseTest : public ::testing::Test {
protected:
    // The game's own dog.
    PetHouseTest() {
        dogTemplate = pets.house.world.Runtime().GetContent().LoadTemplate("characters/Dog.json")->GetComponent<BasicPet>();
    }
    // A dog house with its placeholder and its unlock listener, started.
    PetHouse* DogHouse() {
        engine::SceneObject* obj = engine::CreateObject("Dog house");
        // The object stays off while it is wired, so the components start with their fields filled
        // in; the step after switching it on lets them start.
        obj->SetActive(false);
        engine::SceneObject* holder = engine::CreateObject("Placeholder", &obj->GetTransform());
        engine::SceneObject* spawn = engine::CreateObject("Spawn", &obj->GetTransform());
        spawn->GetTransform().SetPosition({2, 0, -3});
        auto* house = obj->AddComponent<PetHouse>();
        house->petId = "dog";
        house->petTemplate = dogTemplate;
        house->petSpawn = spawn;
        house->petPlaceHolder = holder;
        auto* listener = obj->AddComponent<PetUnlockListener>();
        listener->petType = PetType::Dog;
        listener->petHouse = house;
        obj->SetActive(true);
        pets.house.world.Step();
        return house;
    }
    int LivePets() {
        int n = 0;
        for (BasicPet* p : engine::FindAll<BasicPet>()) n += p->Object().ActiveInHierarchy() ? 1 : 0;
        return n;
    }
    std::vector<std::string>& Unlocked() { return pets.gm->data.user.inventoryData.unlockedPets; }

    PetWorld pets;
    BasicPet* dogTemplate = nullptr;
};

TEST_F(PetHouseTest, APetInTheInventoryIsCreatedAtStartAtItsSpawn) {
    // Set before the house is built, since the house looks at the inventory when it starts.
    Unlocked() = {"dog"};
    PetHouse* house = DogHouse();
    ASSERT_NE(house->Pet(), nullptr);
    EXPECT_TRUE(house->IsUnlocked());
    EXPECT_EQ(LivePets(), 1);
    EXPECT_FALSE(house->petPlaceHolder->ActiveSelf());
    const engine::Vec3 at = house->Pet()->GetTransform().Position();
    // The tolerance is loose, as the pet may have begun to walk by the time it is measured.
    EXPECT_NEAR(at.x, 2, 0.3f);
    EXPECT_NEAR(at.z, -3, 0.3f);
    // Its Init ran: it is walking under its graph, with its bowl.
    EXPECT_TRUE(house->Pet()->behaviorAgent->Enabled());
    EXPECT_EQ(house->Pet()->EatingController->Bowl(), pets.dogBowl);
    // Unlocking again changes nothing.
    house->Unlock();
    EventGlobalManager::Instance()->onUnlockPet.Invoke(PetType::Dog);
    EXPECT_EQ(LivePets(), 1);
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"dog"});
}

TEST_F(PetHouseTest, ALockedHouseUnlocksOnceOnItsOwnKindAndRecordsTheIdOnce) {
    PetHouse* house = DogHouse();
    EXPECT_EQ(house->Pet(), nullptr);
    EXPECT_EQ(LivePets(), 0);
    EXPECT_TRUE(house->petPlaceHolder->ActiveSelf());
    EXPECT_TRUE(house->CanInteract(nullptr));
    // Another kind's event reaches the listener too and must leave the house locked.
    EventGlobalManager::Instance()->onUnlockPet.Invoke(PetType::Cat);
    EXPECT_EQ(LivePets(), 0);
    EventGlobalManager::Instance()->onUnlockPet.Invoke(PetType::Dog);
    ASSERT_NE(house->Pet(), nullptr);
    // Kept to compare pointers: the count alone would miss a pet destroyed and replaced by a new
    // one.
    BasicPet* first = house->Pet();
    EXPECT_FALSE(house->petPlaceHolder->ActiveSelf());
    EXPECT_FALSE(house->CanInteract(nullptr));
    EventGlobalManager::Instance()->onUnlockPet.Invoke(PetType::Dog);
    house->Unlock();
    EXPECT_EQ(house->Pet(), first);
    EXPECT_EQ(LivePets(), 1);
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"dog"});
}

TEST_F(PetHouseTest, ALockedHouseUsedStartsTheUnlockFlowAndCanBeSwitchedOff) {
    PetHouse* house = DogHouse();
    int started = 0;
    house->onStartUnlock.AddListener(this, [&] { ++started; });
    house->Interact(nullptr);
    EXPECT_EQ(started, 1);
    house->SetInteractable(false);
    // The house is still locked here and would otherwise be usable, as the test above shows, so
    // the false comes from the switch.
    EXPECT_FALSE(house->CanInteract(nullptr));
}

}  // namespace
}  // namespace test
