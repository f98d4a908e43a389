/*
 * Checks that the skin shown on an item follows the saved customisation. The choice is stored
 * under an item id; an adapter reads it when it starts and then follows later changes made through
 * ChangeItemCurrentSkin, showing one of its skins and raising onSetSkin. Adapters that share a
 * config share the id, so one change reaches them all. The last test covers interior pieces, where
 * a controller passes its preview camera to the config.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Config/CustomizableInteriorConfig.h"
#include "Scripts/Config/CustomizableItemConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/BasicCustomizableInterior.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/CustomizableInteriorController.h"
#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/CustomizableItemAdapter.h"
#include "engine/render/Outline.h"
#include "engine/render/VirtualCamera.h"
#include "support/TestWorld.h"

namespace {

// Sofas and cups with two skins each, as the saved customisation shows them.
class CustomizableItemAdapterTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the world already exists when the managers
    // are first asked for.
    CustomizableItemAdapterTest() {
        GameManager::Instance();
        EventGlobalManager::Instance();
        sofa.itemId = "Sofa";
        cup.itemId = "Cup";
    }
    CustomizableItemAdapter* Make(CustomizableItemConfig* config, const char* name) {
        auto* root = engine::CreateObject(name);
        // Kept inactive until the config and skins are in place, so the adapter does not start
        // half set up. The step after activation lets it start before the caller looks at it.
        root->SetActive(false);
        root->AddComponent<engine::Outline>()->SetEnabled(false);
        auto* holder = engine::CreateObject("Skins", &root->GetTransform());
        auto* adapter = holder->AddComponent<CustomizableItemAdapter>();
        adapter->customizableItemConfig = config;
        for (int i = 0; i < 2; ++i) adapter->skins.push_back(engine::CreateObject("Skin", &holder->GetTransform()));
        root->SetActive(true);
        world.Step();
        return adapter;
    }
    // Gives one flag per skin in the order of the list, so {false, true} means that the second
    // skin is shown and the first hidden.
    static std::vector<bool> Shown(const CustomizableItemAdapter* a) {
        std::vector<bool> out;
        for (const auto& s : a->skins) out.push_back(s->ActiveSelf());
        return out;
    }
    CustomizingData& Saved() { return GameManager::Instance()->data.customizingData; }

    test::TestWorld world;
    CustomizableItemConfig sofa, cup;
};

TEST_F(CustomizableItemAdapterTest, ShowsTheSavedSkinOrTheFirstAndFollowsOnlyItsOwnItem) {
    // Saved before any adapter is made, so the mug must pick it up at its start. Nothing is saved
    // for the sofa, which falls back to skin 0.
    Saved().currentCustomizingItemData.Set("Cup", 1);
    CustomizableItemAdapter* livingSofa = Make(&sofa, "Sofa");
    CustomizableItemAdapter* gardenSofa = Make(&sofa, "Garden sofa");
    CustomizableItemAdapter* mug = Make(&cup, "Cup");
    EXPECT_EQ(Shown(livingSofa), (std::vector<bool>{true, false}));  // no saved choice: skin 0
    EXPECT_EQ(Shown(mug), (std::vector<bool>{false, true}));

    std::vector<int> raised;
    // Added after the start, so the skin set at start is not recorded and the one entry expected
    // is the change to 1.
    livingSofa->onSetSkin.AddListener(&raised, [&](int i) { raised.push_back(i); });
    Saved().ChangeItemCurrentSkin("Sofa", 1);
    EXPECT_EQ(Shown(livingSofa), (std::vector<bool>{false, true}));
    EXPECT_EQ(Shown(gardenSofa), (std::vector<bool>{false, true}));
    EXPECT_EQ(Shown(mug), (std::vector<bool>{false, true}));  // another item's choice is ignored
    EXPECT_EQ(raised, (std::vector<int>{1}));
    Saved().ChangeItemCurrentSkin("Cup", 0);
    EXPECT_EQ(Shown(mug), (std::vector<bool>{true, false}));
    EXPECT_EQ(Shown(livingSofa), (std::vector<bool>{false, true}));
}

// With two skins the valid indices are 0 and 1. The loop tries one below, the first past the end
// and one far beyond; each is refused without touching the shown skin or raising the event.
TEST_F(CustomizableItemAdapterTest, AnIndexOutsideTheSkinsKeepsTheCurrentOne) {
    CustomizableItemAdapter* adapter = Make(&sofa, "Sofa");
    // Starts from skin 1, because from skin 0 a wrong fallback to the first skin would look the
    // same as keeping the current one.
    adapter->SetSkin(1);
    std::vector<int> raised;
    adapter->onSetSkin.AddListener(&raised, [&](int i) { raised.push_back(i); });
    for (int index : {-1, 2, 7}) {
        SCOPED_TRACE(index);
        Saved().ChangeItemCurrentSkin("Sofa", index);
        EXPECT_EQ(Shown(adapter), (std::vector<bool>{false, true}));
        EXPECT_EQ(adapter->CurrentSkin(), 1);
    }
    EXPECT_TRUE(raised.empty());
}

TEST_F(CustomizableItemAdapterTest, AnInteriorPieceHandsItsPreviewCameraToItsConfig) {
    CustomizableInteriorConfig bed;
    auto* piece = engine::CreateObject("Bed");
    // Inactive while the controller, config and camera are linked, since the camera is handed over
    // after activation.
    piece->SetActive(false);
    auto* cam = engine::CreateObject("Bed cam")->AddComponent<engine::VirtualCamera>();
    auto* controller = piece->AddComponent<CustomizableInteriorController>();
    controller->config = &bed;
    controller->previewCam = cam;
    auto* interior = piece->AddComponent<BasicCustomizableInterior>();
    interior->customizableInteriorController = controller;
    piece->SetActive(true);
    world.Step();
    // The test never gives the camera to the config directly, so finding it there shows that the
    // controller passed it on.
    EXPECT_EQ(bed.PreviewCam(), cam);
    EXPECT_TRUE(interior->CanCustomize());
    // A null InteractData is accepted here, so the answer does not depend on who is asking.
    EXPECT_TRUE(interior->CanInteract(nullptr));
}

}  // namespace
