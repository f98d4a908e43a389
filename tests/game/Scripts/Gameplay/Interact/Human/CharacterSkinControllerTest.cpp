/*
 * Runs a character's skin controller against the saved skin record and the global skin event, and
 * checks which meshes end up active. Init turns the saved record, or the defaults when there is
 * none, into shown and hidden meshes; later skins arrive through onChangeSkin, and onSkinChanged
 * counts the changes raised. The record and the event are reached through singletons, and the
 * tests call Init before they judge an event.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Scripts/Config/SkinConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/Human/CharacterSkinAdapter.h"
#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The father's model with two shirts and two hair styles; the first of each is his default.
class CharacterSkinControllerTest : public ::testing::Test {
protected:
    CharacterSkinControllerTest() {
        GameManager::Instance();
        EventGlobalManager::Instance();
        model = CreateObject("Father model");
        // The model is inactive while its character, skins and defaults are filled in and goes
        // active as the last step, so the controller comes alive with complete data.
        model->SetActive(false);
        skins = model->AddComponent<CharacterSkinController>();
        skins->characterId = CharacterId::Father;
        blueShirt = Wear("father_shirt_blue", SkinType::Shirt);
        redShirt = Wear("father_shirt_red", SkinType::Shirt);
        shortHair = Wear("father_hair_short", SkinType::Hair);
        longHair = Wear("father_hair_long", SkinType::Hair);
        // The order of the Wear calls fixes the indices into configs: 0 blue shirt, 1 red shirt, 2
        // short hair, 3 long hair. The tests pick skins by these numbers.
        skins->defaultSkins = {configs[0].get(), configs[2].get()};
        skins->onSkinChanged.Add(this, [this] { ++changes; });
        model->SetActive(true);
    }

    SceneObject* Wear(const std::string& id, SkinType type, CharacterId who = CharacterId::Father) {
        SkinConfig* config = Config(id, type, who);
        SceneObject* mesh = CreateObject(id, &model->GetTransform());
        skins->allSkins.push_back({config, mesh});
        return mesh;
    }
    SkinConfig* Config(const std::string& id, SkinType type, CharacterId who = CharacterId::Father) {
        auto config = std::make_unique<SkinConfig>();
        config->skinId = id;
        config->skinType = type;
        config->characterId = who;
        // The vector may move its unique_ptrs as it grows, but the configs stay where they are, so
        // raw pointers handed out earlier, such as those in allSkins, remain valid.
        configs.push_back(std::move(config));
        return configs.back().get();
    }
    OrderedDictionary<CharacterId, CharacterSkinData>& Saved() {
        return GameManager::Instance()->data.user.inventoryData.characterSkinDataMap;
    }
    bool Shown(SceneObject* mesh) const { return mesh->ActiveSelf(); }

    test::TestWorld world;
    std::vector<std::unique_ptr<SkinConfig>> configs;
    SceneObject* model;
    CharacterSkinController* skins;
    SceneObject* blueShirt;
    SceneObject* redShirt;
    SceneObject* shortHair;
    SceneObject* longHair;
    int changes = 0;
};

TEST_F(CharacterSkinControllerTest, AFirstInitSavesTheDefaultsOnceAndWearsThem) {
    skins->Init();
    ASSERT_TRUE(Saved().ContainsKey(CharacterId::Father));
    EXPECT_EQ(*Saved().Find(CharacterId::Father)->currentSkinMap.Find(SkinType::Shirt), "father_shirt_blue");
    EXPECT_EQ(*Saved().Find(CharacterId::Father)->currentSkinMap.Find(SkinType::Hair), "father_hair_short");
    EXPECT_TRUE(Shown(blueShirt));
    EXPECT_FALSE(Shown(redShirt));
    EXPECT_TRUE(Shown(shortHair));
    EXPECT_FALSE(Shown(longHair));
    // One notification covers both slots that the init filled.
    EXPECT_EQ(changes, 1);

    // Later inits read the record; they neither add one nor put the defaults back.
    Saved().Find(CharacterId::Father)->currentSkinMap.Set(SkinType::Shirt, "father_shirt_red");
    skins->Init();
    EXPECT_EQ(Saved().Count(), 1u);
    EXPECT_TRUE(Shown(redShirt));
    EXPECT_FALSE(Shown(blueShirt));
}

TEST_F(CharacterSkinControllerTest, ASkinChangeForAnotherCharacterChangesNothingAndRaisesNothing) {
    skins->Init();
    changes = 0;
    // The id equals that of his own red shirt, so the character is what tells the two apart; a
    // match by id alone would dress him in red.
    SkinConfig* sistersShirt = Config("father_shirt_red", SkinType::Shirt, CharacterId::Sister);
    EventGlobalManager::Instance()->onChangeSkin.Invoke(sistersShirt);
    EXPECT_TRUE(Shown(blueShirt));
    EXPECT_FALSE(Shown(redShirt));
    EXPECT_EQ(changes, 0);

    SkinConfig* noId = Config("", SkinType::Shirt);
    EventGlobalManager::Instance()->onChangeSkin.Invoke(noId);
    EXPECT_EQ(changes, 0);

    EventGlobalManager::Instance()->onChangeSkin.Invoke(configs[1].get());
    EXPECT_TRUE(Shown(redShirt));
    EXPECT_FALSE(Shown(blueShirt));
    EXPECT_TRUE(Shown(shortHair));
    EXPECT_EQ(changes, 1);

    // Heard only while enabled.
    skins->SetEnabled(false);
    EventGlobalManager::Instance()->onChangeSkin.Invoke(configs[0].get());
    EXPECT_TRUE(Shown(redShirt));
}

TEST_F(CharacterSkinControllerTest, ASavedIdWithoutAMeshHidesTheWholeSlotAndAnEmptyIdLeavesItAlone) {
    CharacterSkinData saved;
    saved.currentSkinMap.Set(SkinType::Shirt, "father_shirt_gone");
    saved.currentSkinMap.Set(SkinType::Hair, "");
    // The record is in place before Init, so the defaults do not come into play.
    Saved().Set(CharacterId::Father, saved);
    skins->Init();
    EXPECT_FALSE(Shown(blueShirt));
    EXPECT_FALSE(Shown(redShirt));
    // No mesh was hidden before Init, so a slot left alone still shows both hair styles.
    EXPECT_TRUE(Shown(shortHair));
    EXPECT_TRUE(Shown(longHair));
}

TEST_F(CharacterSkinControllerTest, AnAdapterShowsItsTargetWhileOneOfItsMeshesIsShown) {
    SceneObject* tie = CreateObject("Hair tie", &model->GetTransform());
    auto* adapter = model->AddComponent<CharacterSkinAdapter>();
    adapter->skinController = skins;
    adapter->targetObj = tie;
    // The model is already active when the adapter is added, so switching it off and on runs its
    // enabling again, now with the controller and the target set.
    adapter->SetEnabled(false);
    adapter->SetEnabled(true);
    EXPECT_FALSE(Shown(tie));  // nothing to follow yet

    adapter->enableWith = {longHair};
    skins->Init();
    EXPECT_FALSE(Shown(tie));
    EventGlobalManager::Instance()->onChangeSkin.Invoke(configs[3].get());
    EXPECT_TRUE(Shown(tie));
}

}  // namespace
