/*
 * Checks that TextSizer fits its rectangle to the text's preferred size plus Padding, on the axes
 * that ControlAxes selects. The fixture never assigns Text, so the component has to find the label
 * on its own object.
 */
#include "Scripts/UI/Kit/TextSizer.h"

#include <gtest/gtest.h>

#include "support/UiKit.h"

namespace {

class TextSizerTest : public test::UiFixture {
protected:
    TextSizerTest() {
        rect = test::MakeRect(canvas, "txtSized", {0, 0}, {50, 50});
        text = rect->Object().AddComponent<engine::UiText>();
        text->SetText("A label long enough to need room");
        sizer = rect->Object().AddComponent<TextSizer>();
        sizer->Padding = {10, 4};
    }
    engine::UiRect* rect = nullptr;
    engine::UiText* text = nullptr;
    TextSizer* sizer = nullptr;
};

TEST_F(TextSizerTest, ItFitsTheLabelsRectangleToItsTextPlusPaddingOnTheControlledAxes) {
    world.Step(2);
    EXPECT_EQ(sizer->Text.Get(), text);  // taken from its own object
    // Measured against a width of 1000, not the starting 50, so the expected width can exceed the
    // old rectangle.
    const engine::Vec2 preferred = text->PreferredSizeFor(1000);
    EXPECT_NEAR(rect->Width(), preferred.x + 10, 1e-3);
    EXPECT_NEAR(rect->Height(), preferred.y + 4, 1e-3);

    sizer->ControlAxes = TextSizer::Mode::Vertical;
    text->SetText("Short");
    const float width = rect->Width();
    world.Step(1);
    EXPECT_EQ(rect->Width(), width);
    // The width stays as it was, so the height is measured for the room the horizontal padding of
    // 10 leaves.
    EXPECT_NEAR(rect->Height(), text->PreferredSizeFor(width - 10).y + 4, 1e-3);
}

TEST_F(TextSizerTest, WithNoAxesItNeverResizes) {
    sizer->ControlAxes = TextSizer::Mode::None;
    world.Step(2);
    EXPECT_EQ(rect->Size(), engine::Vec2(50, 50));
    text->SetText("Something else entirely, and longer");
    sizer->Refresh();
    world.Step(2);
    EXPECT_EQ(rect->Size(), engine::Vec2(50, 50));
}

}  // namespace
