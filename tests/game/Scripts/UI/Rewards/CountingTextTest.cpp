#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "Scripts/UI/Rewards/CountingText.h"
#include "engine/ui/UiText.h"
#include "support/TestWorld.h"

namespace {

// A counter in a text of its own, held by a component as the HUD's counters are.
class Counter : public engine::Component {
public:
    engine::Ref<engine::UiText> text;
    CountingText count{text};
};

// Counts past what a float holds exactly (2^24) and up to the largest int: every target is shown
// exactly once the count ends, and the way there never shows a negative number.
TEST(CountingTextTest, ShowsEveryTargetExactlyAfterCounting) {
    struct Case {
        int from;
        int target;
        const char* shown;
    };
    for (const Case& c :
         {Case{5, 0, "0"}, Case{0, 999, "999"}, Case{0, 16777217, "16,777,217"}, Case{0, 123456789, "123,456,789"},
          Case{100, 2147483647, "2,147,483,647"}, Case{2147483647, 2147483646, "2,147,483,646"},
          Case{-2147483647 - 1, 2147483647, "2,147,483,647"}}) {
        SCOPED_TRACE(c.shown);
        test::TestWorld world;
        engine::SceneObject* hud = engine::CreateObject("Counter");
        auto* counter = hud->AddComponent<Counter>();
        counter->text = hud->AddComponent<engine::UiText>();
        counter->count.Show(c.from);
        counter->count.CountTo(c.target, 1.0f, *counter);
        bool wentNegative = false;
        for (int i = 0; i < 60; ++i) {
            world.Step();
            const int64_t low = std::min<int64_t>(c.from, c.target);
            wentNegative |= low >= 0 && counter->text->Text().starts_with("-");
        }
        EXPECT_EQ(counter->text->Text(), c.shown);
        EXPECT_EQ(counter->count.Value(), c.target);
        EXPECT_FALSE(wentNegative);
    }
}

}  // namespace
