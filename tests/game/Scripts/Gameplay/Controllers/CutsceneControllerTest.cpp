/*
 * Runs a CutsceneController on a single two-second template and follows it from request to
 * clean-up. An accepted request puts an instance under spawnRoot; when its timeline ends a
 * PopupFade covers the screen, the instance goes while the screen is black, and the callback runs
 * later as the fade lifts. A probe inside the template records the blackness at removal in a
 * static list. Refused requests must spawn nothing and leave their callback uncalled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Gameplay/Controllers/CutsceneController.h"
#include "Scripts/UI/Panels/PopupFade.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Time.h"
#include "engine/runtime/World.h"
#include "support/GameUi.h"

namespace {

// Notes how black the screen was when the cut-scene's objects went.
class CutsceneProbe : public engine::Component {
public:
    // Static because the probe is destroyed with the cut-scene and the record has to outlive it.
    // It also outlives a test, so the fixture clears it first.
    static inline std::vector<float> alphaAtDestroy;
    void OnDestroy() override {
        PopupFade* fade = PopupFade::Instance();
        // -1 marks a missing fade or background, which keeps it apart from a fade that is present
        // but fully clear at 0.
        alphaAtDestroy.push_back(fade && fade->bg ? fade->bg->Alpha() : -1);
    }
    static void Describe(engine::Fields<CutsceneProbe>&) {}
};
ENGINE_REGISTER(CutsceneProbe);

class CutsceneControllerTest : public ::testing::Test {
protected:
    CutsceneControllerTest() {
        CutsceneProbe::alphaAtDestroy.clear();
        engine::SceneObject* shelf = engine::CreateObject("Templates");
        // The inactive parent keeps the template itself out of play; spawned instances sit under
        // the active root instead.
        shelf->SetActive(false);
        engine::SceneObject* chair = engine::CreateObject("Broken chair", &shelf->GetTransform());
        chair->AddComponent<engine::TimelinePlayer>()->duration = 2;
        engine::CreateObject("Chair", &chair->GetTransform())->AddComponent<CutsceneProbe>();

        engine::SceneObject* root = engine::CreateObject("Cutscenes");
        controller = engine::CreateObject("Cutscene controller")->AddComponent<CutsceneController>();
        controller->spawnRoot = root;
        controller->cutsceneMap.Set(Cutscene::BrokenChair, chair);
    }
    int Spawned() const { return controller->spawnRoot->GetTransform().ChildCount(); }
    // Unlike the probe, this gives 0 when there is no fade, since a screen without one is not
    // darkened.
    float Black() const {
        PopupFade* fade = PopupFade::Instance();
        return fade && fade->bg ? fade->bg->Alpha() : 0;
    }

    test::GameUi game;
    CutsceneController* controller;
};

TEST_F(CutsceneControllerTest, PlaysForItsDurationThenClearsUnderTheFadeAndCallsBackAsItLifts) {
    std::vector<float> blackAtEnd;
    EXPECT_TRUE(controller->PlayCutScene(Cutscene::BrokenChair, [&] { blackAtEnd.push_back(Black()); }));
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_EQ(Spawned(), 1);
    // Just short of the 2 s timeline; the next 0.1 s crosses its end at about 2.05 s.
    game.world.StepSeconds(1.95);
    EXPECT_TRUE(controller->IsPlaying());
    EXPECT_EQ(PopupFade::Instance(), nullptr);

    game.world.StepSeconds(0.1);  // the timeline is over: the fade is asked for
    EXPECT_FALSE(controller->IsPlaying());
    ASSERT_NE(PopupFade::Instance(), nullptr);
    // Counted from the request, the instance is still there at 2.25 s and gone by 2.35 s. The
    // callback is still waiting at 2.75 s and has run by 2.85 s, and the popup itself is gone by
    // 3.25 s.
    game.world.StepSeconds(0.2);
    EXPECT_EQ(Spawned(), 1);
    game.world.StepSeconds(0.1);
    EXPECT_EQ(Spawned(), 0);
    EXPECT_EQ(CutsceneProbe::alphaAtDestroy, std::vector<float>{1});
    game.world.StepSeconds(0.4);
    EXPECT_TRUE(blackAtEnd.empty());
    game.world.StepSeconds(0.1);
    EXPECT_EQ(blackAtEnd, std::vector<float>{1});  // the fade-out starts from black
    game.world.StepSeconds(0.4);
    EXPECT_EQ(PopupFade::Instance(), nullptr);
}

TEST_F(CutsceneControllerTest, ARefusedRequestNeverCallsBackAndTheRunningOneEndsAlone) {
    int firstEnds = 0;
    int refusedEnds = 0;
    ASSERT_TRUE(controller->PlayCutScene(Cutscene::BrokenChair, [&] { ++firstEnds; }));
    game.world.StepSeconds(1);
    // Refused because the first one is halfway through, although the template exists. Separate
    // counters show whose callback ran.
    EXPECT_FALSE(controller->PlayCutScene(Cutscene::BrokenChair, [&] { ++refusedEnds; }));
    EXPECT_FALSE(controller->PlayCutScene(Cutscene::KoiPond, [&] { ++refusedEnds; }));  // no template either
    EXPECT_EQ(refusedEnds, 0);
    EXPECT_EQ(Spawned(), 1);  // the running one goes on alone

    // 4 s in all covers the 2 s timeline and the whole fade, so a late second callback would show
    // up too.
    game.world.StepSeconds(3);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(refusedEnds, 0);
    EXPECT_EQ(Spawned(), 0);
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(CutsceneControllerTest, ACutsceneWithoutATemplateIsRefusedWhenIdleToo) {
    int ends = 0;
    EXPECT_FALSE(controller->PlayCutScene(Cutscene::BeeMale, [&] { ++ends; }));
    game.world.StepSeconds(2);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(controller->IsPlaying());
    EXPECT_EQ(Spawned(), 0);
    EXPECT_FALSE(controller->PlayCutScene(Cutscene::BeeMale, nullptr));  // no callback is fine
}

}  // namespace
