/*
 * Loads the real gameplay scene and checks how its prank spots are wired, without playing a prank.
 * The loop visits every BaseNeighborPrankInteractable, checks its place, bubble and ad icon, then
 * invokes its unlock events by hand and watches the NeighborPrankAdUnlock on the same object
 * react. The part after the loop looks at details of three spots that the common base does not
 * have. Renaming or unwiring things in the scene can therefore fail here with no code changed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/Misc/BasicToggleable.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BasePlacePrankInteractable.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/ChickenReleaseInteract.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/KoiPondInteract.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/NeighborPrankAdUnlock.h"
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/PaintingDestroyInteract.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SceneManager.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

// The gameplay scene's prank spots as authored: one per prank cut-scene, in the neighbours' yard,
// each used through its own ad flow, with the parts its action moves.
TEST(NeighborPrankContentTest, EverySpotIsInTheYardAndItsUseGoesThroughItsOwnAdFlow) {
    test::TestWorld world{{.contentDir = HEARTH_CONTENT_DIR}};
    EventGlobalManager::Instance();
    world.Runtime().Scenes().LoadScene("scenes/Gameplay.json");
    world.Step();
    world.Step();

    std::set<Cutscene> cutscenes;
    for (BaseNeighborPrankInteractable* spot : engine::FindAll<BaseNeighborPrankInteractable>()) {
        const std::string name = spot->Object().name;
        // Puts the spot's name into the failures of this pass, as the loop body is the same for
        // all spots.
        SCOPED_TRACE(name);
        // A set drops repeats, so the count of 8 after the loop needs eight different cut-scenes;
        // two spots sharing one would add just one entry.
        cutscenes.insert(spot->GetCutscene());
        EXPECT_GT(spot->GetTransform().Position().x, 10.0f);  // east of the garden fence
        EXPECT_TRUE(spot->highlight);
        ASSERT_TRUE(spot->interactBubble);
        EXPECT_TRUE(spot->interactBubble->ActiveSelf());
        ASSERT_TRUE(spot->adsIcon);
        EXPECT_FALSE(spot->adsIcon->ActiveSelf());
        auto* unlock = spot->Object().GetComponent<NeighborPrankAdUnlock>();
        ASSERT_NE(unlock, nullptr);
        EXPECT_EQ(unlock->prank.Get(), spot);
        // The use that needs an ad reaches the flow with the spot's placement.
        spot->onForceUnlock.Invoke(spot->RewardAdPlacement());
        EXPECT_EQ(spot->onForceUnlock.calls.size(), 1u);
        spot->onStartUnlock.Invoke(spot->RewardAdPlacement());
        // The offer must last from the start event to the end event: the placement is held after
        // the first and is empty again after the second.
        EXPECT_EQ(unlock->OfferedPlacement(), spot->RewardAdPlacement());
        spot->onEndUnlock.Invoke();
        EXPECT_EQ(unlock->OfferedPlacement(), "");
        // Only spots derived from BasePlacePrankInteractable have a set-up clip, so the others
        // skip this check.
        if (auto* place = dynamic_cast<BasePlacePrankInteractable*>(spot)) {
            EXPECT_NE(place->setupAnim.clip, nullptr);
        }
    }
    EXPECT_EQ(cutscenes.size(), 8u);

    KoiPondInteract* koi = engine::FindFirst<KoiPondInteract>();
    ASSERT_NE(koi, nullptr);
    ASSERT_TRUE(koi->waterTap);
    EXPECT_TRUE(koi->waterTap->IsActive());
    ChickenReleaseInteract* chicken = engine::FindFirst<ChickenReleaseInteract>();
    ASSERT_NE(chicken, nullptr);
    EXPECT_TRUE(chicken->doorPivot);
    EXPECT_NE(chicken->openAnim.clip, nullptr);
    PaintingDestroyInteract* painting = engine::FindFirst<PaintingDestroyInteract>();
    ASSERT_NE(painting, nullptr);
    ASSERT_TRUE(painting->graffiti);
    // The graffiti starts hidden because the prank itself reveals it.
    EXPECT_FALSE(painting->graffiti->Object().ActiveSelf());
    EXPECT_NE(painting->brushTemplate, nullptr);
}

}  // namespace
