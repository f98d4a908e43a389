/*
 * Drives filled images, sliders, toggles, text fields and scroll views, and checks both the value
 * each reports and what it shows. Pointer tests send scripted taps, drags and wheel turns through
 * the shared fixture, while text goes through the EventSystem to whatever is selected. The
 * interactive tests wire up the widget's parts first, then attach a listener that records changes
 * in a local list, so the number and order of notifications can be checked along with the final
 * state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTextField.h"
#include "engine/ui/UiToggle.h"
#include "support/TestWorld.h"
#include "support/UiKit.h"

using namespace engine;

namespace {

class WidgetsTest : public test::UiFixture {};

TEST_F(WidgetsTest, AFilledImageReportsTheFillItShows) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        Rect filled;
        float degrees;
    };
    // The image is 200 x 100 about its centre: x -100..100, y -50..50.
    const Case cases[] = {
        {"left quarter", FillMethod::Horizontal, 0, 0.25f, {-100, -50, 50, 100}, 360},
        {"right quarter", FillMethod::Horizontal, 1, 0.25f, {50, -50, 50, 100}, 360},
        {"bottom 60%", FillMethod::Vertical, 0, 0.6f, {-100, -50, 200, 60}, 360},
        {"top 60%", FillMethod::Vertical, 1, 0.6f, {-100, -10, 200, 60}, 360},
        {"over full is full", FillMethod::Horizontal, 0, 1.5f, {-100, -50, 200, 100}, 360},
        {"below empty is empty", FillMethod::Vertical, 0, -0.5f, {-100, -50, 200, 0}, 360},
        {"half a circle", FillMethod::Radial360, 0, 0.5f, {-100, -50, 200, 100}, 180},
        {"a third of a half circle", FillMethod::Radial180, 0, 1.0f / 3, {-100, -50, 200, 100}, 60},
    };
    UiRect* rect = test::MakeRect(canvas, "bar", {0, 0}, {200, 100});
    auto* image = rect->Object().AddComponent<UiImage>();
    image->type = ImageType::Filled;
    // One image serves all the cases; method, origin and amount are each set again, so nothing
    // carries over from the case before.
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        // The stored amount is already clamped, not just the drawn area: 1.5 reads back as 1 and
        // -0.5 as 0.
        EXPECT_FLOAT_EQ(image->FillAmount(), std::clamp(c.amount, 0.0f, 1.0f)) << c.name;
        // A linear fill cuts the rect from the side the origin names: the top 60% is 60 high and
        // starts at 50 - 60 = -10. Radial fills keep the full rect and show their amount in the
        // degrees instead.
        const Rect r = image->FilledRect();
        EXPECT_NEAR(r.x, c.filled.x, 1e-3f) << c.name;
        EXPECT_NEAR(r.y, c.filled.y, 1e-3f) << c.name;
        EXPECT_NEAR(r.width, c.filled.width, 1e-3f) << c.name;
        EXPECT_NEAR(r.height, c.filled.height, 1e-3f) << c.name;
        // Degrees are the amount times the method's sweep, a third of 180 being 60; linear fills
        // report a full 360.
        EXPECT_NEAR(image->FilledDegrees(), c.degrees, 1e-3f) << c.name;
    }
}

TEST_F(WidgetsTest, ASliderTakesItsValueFromThePointerAndShowsItInItsFillAndHandle) {
    UiRect* sliderRect = test::MakeRect(canvas, "volume", {0, 0}, {400, 40});
    sliderRect->Object().AddComponent<UiImage>();
    auto* slider = sliderRect->Object().AddComponent<UiSlider>();
    UiRect* fill = test::MakeFill(sliderRect, "fill");
    UiRect* area = test::MakeFill(sliderRect, "handle area");
    UiRect* handle = test::MakeRect(area, "handle", {0, 0}, {20, 40});
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> changes;
    // The listener writes to a local by reference, so nothing may change the slider once this test
    // body has returned. The same holds for the other listeners in these tests.
    slider->onValueChanged.AddListener(this, [&changes](float v) { changes.push_back(v); });

    Tap({760 + 300, 540});  // three quarters along: 7.5 rounds to 8
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    // The value as a share of the range is 8 / 10. It moves the fill's right anchor, and puts the
    // handle at 0.8 of the 400 wide area, 320 from its left end at 760.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(test::CenterOf(handle).x, 760 + 320);

    // Pressed a quarter along (2.5 rounds to even), then dragged in steps of 200 past the end.
    Scripted().Drag({760 + 100, 540}, {760 + 900, 540}, 4);
    world.Step(6);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    // The leading 8 is the tap. Later moves that leave the value at 10 add nothing, because only a
    // changed value is reported.
    EXPECT_EQ(changes, (std::vector<float>{8, 2, 8, 10}));

    slider->direction = SliderDirection::RightToLeft;
    slider->SetValueWithoutNotify(2);  // no event
    // Filled from the right, a value of 2 covers the last fifth, so now the left anchor moves, to
    // 1 - 0.2.
    EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.8f);
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(WidgetsTest, AToggleFlipsOnClickAndShowsItsMark) {
    UiRect* rect = test::MakeRect(canvas, "sound", {0, 0}, {60, 60});
    rect->Object().AddComponent<UiImage>();
    auto* toggle = rect->Object().AddComponent<UiToggle>();
    auto* mark = test::MakeRect(rect, "mark", {0, 0}, {40, 40})->Object().AddComponent<UiImage>();
    toggle->graphic = mark;
    // Gives a known starting state before the listener is attached, so the recorded list holds
    // only what the taps cause.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener(this, [&changes](bool on) { changes.push_back(on); });

    Tap({960, 540});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(mark->Enabled());
    Tap({960, 540});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark->Enabled());
    // The third tap must neither flip the toggle nor reach the listener, which is why the list
    // below ends after two entries.
    toggle->interactable = false;
    Tap({960, 540});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(WidgetsTest, ATextFieldTakesTypedTextOnceSelectedAndSubmitsIt) {
    UiRect* rect = test::MakeRect(canvas, "chat", {0, 0}, {400, 60});
    rect->Object().AddComponent<UiImage>();
    auto* field = rect->Object().AddComponent<UiTextField>();
    auto* label = test::MakeFill(rect, "label")->Object().AddComponent<UiText>();
    auto* hint = test::MakeFill(rect, "hint")->Object().AddComponent<UiText>();
    // Both texts are laid over the field. Taking them out of pointer hits lets the tap land on the
    // field's own object, which is the one expected to be selected.
    label->raycastTarget = hint->raycastTarget = false;
    field->textComponent = label;
    field->placeholder = hint;
    field->characterLimit = 8;
    // Done after the label and the placeholder are assigned, so that the empty text shows in both:
    // the hint must be on from the start.
    field->SetTextWithoutNotify("");
    std::vector<std::string> changes, submits;
    field->onValueChanged.AddListener(this, [&changes](std::string t) { changes.push_back(t); });
    field->onSubmit.AddListener(this, [&submits](std::string t) { submits.push_back(t); });
    EXPECT_TRUE(hint->Enabled());

    EventSystem& events = EventSystem::Get();
    // Text goes to the selected object only; the first recorded change further down is "héllo ",
    // which shows that this was dropped.
    events.SendText("ignored");  // nothing selected yet
    Tap({960, 540});
    EXPECT_EQ(events.Selected(), &rect->Object());
    events.SendText("héllo ");
    events.SendText("world");
    // The limit counts characters, not bytes: é takes two bytes in UTF-8, so these eight
    // characters are nine bytes. The first text used six, leaving room for two letters of "world".
    EXPECT_EQ(field->Text(), "héllo wo");  // eight characters
    EXPECT_EQ(label->Text(), "héllo wo");
    EXPECT_FALSE(hint->Enabled());
    events.SendSubmit();
    field->Clear();
    // Submitting adds no change of its own, while Clear reports the empty text. The cut text is
    // reported as it was stored, not as it was typed.
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo ", "héllo wo", ""}));
    EXPECT_EQ(submits, (std::vector<std::string>{"héllo wo"}));
    EXPECT_TRUE(hint->Enabled());
}

TEST_F(WidgetsTest, AScrollViewsNormalisedPositionMovesItsContentAndTheWheelScrollsIt) {
    UiRect* view = test::MakeRect(canvas, "shelf", {0, 0}, {400, 200});
    view->Object().AddComponent<UiImage>();
    auto* scroll = view->Object().AddComponent<UiScrollView>();
    scroll->movementType = ScrollMovement::Clamped;
    // Anchor and pivot are both the upper-left corner, so position 0, 0 lines the content up with
    // the view's upper left. The content exceeds the view by 1000 - 400 = 600 across and 600 - 200
    // = 400 down.
    UiRect* content = test::MakeRect(view, "content", {0, 0}, {1000, 600}, {0, 1}, {0, 1});
    scroll->content = content;
    std::vector<Vec2> changes;
    scroll->onValueChanged.AddListener(this, [&changes](Vec2 p) { changes.push_back(p); });

    // Left and top aligned: horizontally at 0, vertically at 1.
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->SetNormalizedPosition({0.5f, 0.25f});
    // Vertical 1 is the top, so 0.25 means (1 - 0.25) * 400 = 300 scrolled. The content moves left
    // and up to bring its right and lower parts into view, hence the opposite signs.
    EXPECT_NEAR(content->AnchoredPosition().x, -300, 1e-3f);  // half of the 600 hidden
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-3f);   // three quarters of the 400 hidden
    EXPECT_NEAR(scroll->NormalizedPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.25f, 1e-5f);
    world.Step();
    // ASSERT because back() on an empty vector is undefined. Only the latest entry is read, so the
    // test does not depend on how many notifications were sent.
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().x, 0.5f, 1e-5f);

    // The wheel acts on what is under the pointer, so the pointer is put over the view first.
    Scripted().PointerMove({960, 540});
    Scripted().Scroll({0, -500});  // far past the bottom: clamped
    world.Step(2);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5f);
    // Clamped movement stops at the full hidden height of 400, which is the normalised 0 checked
    // above.
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3f);

    // Content smaller than the view has nothing to scroll: 0 unless it sits left of the view.
    content->SetSizeDelta({100, 100});
    content->SetAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    // With no hidden width to divide by, the position can only be one end or the other; 10 left of
    // the view counts as the far end.
    content->SetAnchoredPosition({-10, 0});
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1);
}

}  // namespace
