/*
 * Checks how a panel's animator plays its entrance and exit, and how that ties in with the GUI
 * manager opening and closing the panel. AddTemplate registers an inactive popup template in the
 * shared UI config, and Show asks the manager for the panel and then calls OnAppear, which starts
 * the entrance. Close takes the popup off the manager's list at once, but the object stays active
 * until its exit has played. A reopened panel is the same instance, so the animator has to restore
 * whatever an earlier exit moved.
 */
#include <gtest/gtest.h>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/UI/Animation/PanelAnim.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/UIPanel.h"
#include "engine/content/Fields.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/World.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "support/GameUi.h"

// A plain panel whose type is set on its template.
class AnimatedTestPanel : public UIPanel {
public:
    // GetId answers from a field instead of a constant, so this one class can stand for whichever
    // type a template needs.
    UiPanelType id = UiPanelType::None;
    UiPanelType GetId() override { return id; }
    static void Describe(engine::Fields<AnimatedTestPanel>& f) {
        f.Inherit<UIPanel>();
        f("panelId", &AnimatedTestPanel::id);
    }
};
ENGINE_REGISTER(AnimatedTestPanel);

namespace {

// The height matters to the entrance from the top, which adds half of it, 100, to the distance
// travelled.
constexpr engine::Vec2 kFrameSize{400, 200};

class PanelAnimTest : public ::testing::Test {
protected:
    test::GameUi game;

    // A full-screen popup template with a centred frame, a group and an animator set up by `set`.
    // The frame is the animator's popup only when `framed`; the group is its root graphic only with
    // `grouped`.
    template <class F>
    void AddTemplate(F set, bool framed = true, bool grouped = true) {
        // Components go on first, then the animator's links, then the caller's set function, and
        // the finished template is registered last.
        engine::SceneObject* proto = engine::CreateObject("PopupSetting");
        proto->SetActive(false);
        auto* rect = proto->AddComponent<engine::UiRect>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        auto* panel = proto->AddComponent<AnimatedTestPanel>();
        panel->id = UiPanelType::PopupSetting;
        auto* group = proto->AddComponent<engine::UiGroup>();
        auto* anim = proto->AddComponent<PanelAnim>();
        engine::SceneObject* frame = engine::CreateObject("Frame", &proto->GetTransform());
        auto* fr = frame->AddComponent<engine::UiRect>();
        fr->SetSizeDelta(kFrameSize);
        frame->AddComponent<engine::UiImage>();
        panel->panelAnimator = anim;
        // Linked before set runs because a setter may reach through it, as the fades-only test
        // does. With framed false it stays null, and such a setter would fail.
        if (framed) anim->popup = fr;
        if (grouped) anim->rootGraphic = group;
        set(*anim);
        ConfigManager::Instance()->uiConfig->panelInstances.push_back(proto);
    }
    // Gives null when the manager has no panel to show, so callers assert on the result before
    // using it.
    UIPanel* Show() {
        UIPanel* panel = game.gui->NewPanel(UiPanelType::PopupSetting);
        if (panel) panel->OnAppear();
        return panel;
    }
    // The child is created for unframed templates too; framed decides just whether the animator
    // knows about it.
    static engine::Transform& FrameOf(UIPanel* panel) { return *panel->GetTransform().Find("Frame"); }
};

TEST_F(PanelAnimTest, FromTopStartsHalfACanvasAndHalfAFrameAboveRestAndEndsAtRest) {
    AddTemplate([](PanelAnim& a) { a.animIn = AnimInType::FromTop; });
    UIPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    // The panel is stretched over its parent with no margin, so its height is the canvas height.
    const float canvasHeight = panel->Object().GetComponent<engine::UiRect>()->Height();
    const engine::Vec3 rest = panel->panelAnimator->InitLocalPosition();
    // Half a canvas plus half a frame puts the frame just past the top edge. On a canvas 1000 high
    // that would be 500 + 100 = 600 above rest.
    EXPECT_NEAR(FrameOf(panel).LocalPosition().y - rest.y, canvasHeight / 2 + kFrameSize.y / 2, 1e-3);
    EXPECT_EQ(panel->panelAnimator->rootGraphic->alpha, 0.0f);  // fading in alongside
    game.world.StepSeconds(0.2);
    const float midway = FrameOf(panel).LocalPosition().y - rest.y;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, canvasHeight / 2 + kFrameSize.y / 2);
    game.world.StepSeconds(0.3);
    EXPECT_NEAR(FrameOf(panel).LocalPosition().y, rest.y, 1e-3);
    EXPECT_FLOAT_EQ(panel->panelAnimator->rootGraphic->alpha, 1.0f);
}

// A frame set off the centre, under animations that only fade, stays where it stands.
TEST_F(PanelAnimTest, AFrameUnderFadesOnlyStaysWhereItStands) {
    AddTemplate([](PanelAnim& a) {
        a.animIn = AnimInType::FadeAlpha;
        a.animOut = AnimOutType::FadeAlpha;
        // Away from the centre on purpose: an animator that took the centre for the resting place
        // would shift the frame when it opens or closes.
        a.popup->GetTransform().SetLocalPosition({120, -80, 0});
    });
    UIPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    const engine::Vec3 placed{120, -80, 0};
    test::ExpectNear(FrameOf(panel).LocalPosition(), placed);
    game.world.StepSeconds(1);
    test::ExpectNear(FrameOf(panel).LocalPosition(), placed);
    EXPECT_FLOAT_EQ(panel->panelAnimator->rootGraphic->alpha, 1.0f);
    panel->Close();
    // Read straight after Close, before a frame runs, to catch a jump at the start of the exit.
    test::ExpectNear(FrameOf(panel).LocalPosition(), placed);
    game.world.StepSeconds(1);
    EXPECT_FALSE(panel->Object().ActiveSelf());
    // And again.
    panel = Show();
    test::ExpectNear(FrameOf(panel).LocalPosition(), placed);
}

TEST_F(PanelAnimTest, AnExitWithoutAFrameMovesTheWholePanelAQuarterScreenAndHidesIt) {
    struct Case {
        AnimOutType out;
        int axis;
        float screens;
    };
    // Axis 0 is x and 1 is y, and the sign gives the direction. A screen 1000 high would make
    // ToTop end 250 higher than it began.
    const Case cases[] = {{AnimOutType::ToTop, 1, 0.25f},
                          {AnimOutType::ToBot, 1, -0.25f},
                          {AnimOutType::ToRight, 0, 0.25f},
                          {AnimOutType::ToLeft, 0, -0.25f}};
    // Without a popup link the animator moves the panel itself. The setter is empty because each
    // case sets its exit on the live panel.
    AddTemplate([](PanelAnim&) {}, false);
    const engine::Vec3 home = Show()->GetTransform().LocalPosition();
    for (const Case& c : cases) {
        UIPanel* panel = Show();
        ASSERT_NE(panel, nullptr);
        panel->panelAnimator->animOut = c.out;
        // Measured after reopening, so the distance of one case does not include the move left by
        // the case before.
        const float start = panel->GetTransform().LocalPosition()[c.axis];
        panel->Close();
        game.world.StepSeconds(0.3);
        EXPECT_TRUE(panel->Object().ActiveSelf()) << engine::EnumName(c.out);
        game.world.StepSeconds(0.1);
        const float screen = static_cast<float>(c.axis == 1 ? engine::Screen::Height() : engine::Screen::Width());
        EXPECT_NEAR(panel->GetTransform().LocalPosition()[c.axis] - start, c.screens * screen, 1e-2)
            << engine::EnumName(c.out);
        EXPECT_FALSE(panel->Object().ActiveSelf()) << engine::EnumName(c.out);
    }
    // Opened again, the panel is back in place.
    EXPECT_EQ(Show()->GetTransform().LocalPosition(), home);
}

TEST_F(PanelAnimTest, CloseHidesAtOnceOnlyWhenTheExitHasNothingToPlay) {
    struct Case {
        AnimOutType out;
        bool grouped;
        bool hidesAtOnce;
    };
    // An exit hides at once when it has nothing to act on. FadeAlpha needs the group, while
    // ToScale works on the frame and so still plays without one.
    const Case cases[] = {{AnimOutType::None, true, true},
                          {AnimOutType::FadeAlpha, false, true},  // no group to fade: like None
                          {AnimOutType::FadeAlpha, true, false},
                          {AnimOutType::ToBot, true, false},
                          {AnimOutType::ToScale, false, false}};
    AddTemplate([](PanelAnim&) {});
    for (const Case& c : cases) {
        UIPanel* panel = Show();
        ASSERT_NE(panel, nullptr);
        PanelAnim& anim = *panel->panelAnimator;
        anim.animOut = c.out;
        anim.animOutTime = 0.3f;
        anim.rootGraphic = c.grouped ? panel->Object().GetComponent<engine::UiGroup>() : nullptr;
        int completed = 0;
        anim.animOutCompletedEvent.AddListener(this, [&completed] { ++completed; });
        panel->Close();
        EXPECT_EQ(panel->Object().ActiveSelf(), !c.hidesAtOnce) << engine::EnumName(c.out) << c.grouped;
        // The manager lets go of the popup as soon as Close is called, even while the exit is
        // still playing.
        EXPECT_EQ(game.gui->GetTopPopup(), nullptr);
        game.world.StepSeconds(0.4);
        EXPECT_FALSE(panel->Object().ActiveSelf()) << engine::EnumName(c.out) << c.grouped;
        // The completed event belongs to a played exit; a panel hidden at once does not raise it.
        EXPECT_EQ(completed, c.hidesAtOnce ? 0 : 1) << engine::EnumName(c.out) << c.grouped;
        // The panel is reused in the next round and the listener holds a reference to this round's
        // counter, so it has to go before the counter does.
        anim.animOutCompletedEvent.RemoveListener(this);
    }
}

TEST_F(PanelAnimTest, ReShowingDuringTheExitPutsTheFrameBackAtRestAndKeepsThePanel) {
    AddTemplate([](PanelAnim& a) {
        a.animIn = AnimInType::FromScale;
        a.animOut = AnimOutType::ToRight;
    });
    UIPanel* panel = Show();
    game.world.StepSeconds(0.5);
    const engine::Vec3 rest = panel->panelAnimator->InitLocalPosition();
    panel->Close();
    // Long enough for the frame to have moved right, but short of the end of the exit.
    game.world.StepSeconds(0.2);
    EXPECT_GT(FrameOf(panel).LocalPosition().x, rest.x);
    EXPECT_EQ(Show(), panel);
    EXPECT_EQ(FrameOf(panel).LocalPosition(), rest);
    EXPECT_EQ(FrameOf(panel).LocalScale(), engine::Vec3(0, 0, 1));  // the new entrance's start
    // By now the interrupted exit would have finished. The panel still being active shows that its
    // closing step was dropped and not merely delayed.
    game.world.StepSeconds(0.5);
    EXPECT_TRUE(panel->Object().ActiveSelf());
    EXPECT_NEAR(FrameOf(panel).LocalScale().x, 1.0f, 1e-4);
}

}  // namespace
