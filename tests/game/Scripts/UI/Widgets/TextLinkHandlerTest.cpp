/*
 * Checks which link addresses reach the browser, first by calling OpenLink directly and then by
 * tapping labels on a canvas. A simulated opener takes the place of the browser and records each
 * address it is given, so the tests compare that record with what should have been opened.
 */
#include "Scripts/UI/Widgets/TextLinkHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/registry/ServiceRegistry.h"
#include "services/url/SimUrlOpener.h"
#include "support/UiKit.h"

namespace {

class TextLinkTest : public test::UiFixture {
protected:
    TextLinkTest() {
        // The lookup can come back null, so each test asserts on browser before using it. The
        // reset empties the record, so counts start from zero.
        browser = services::ServiceRegistry::Current().Find<services::SimUrlOpener>();
        if (browser) browser->Reset();
    }
    services::SimUrlOpener* browser = nullptr;
};

TEST_F(TextLinkTest, OnlySecureWebAddressesAreOpened) {
    ASSERT_NE(browser, nullptr);
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {
        {"", false},
        {"privacy", false},                              // no "www"
        {"https://example.com/terms", false},            // no "www"
        {"http://www.example.com", false},               // not secure
        {"ftp://www.example.com", false},                // another scheme
        {"file:///www/etc/passwd", false},
        {"javascript:alert('www')", false},
        {"www.example.com", false},                      // no scheme at all
        {"HTTPS://www.example.com", false},
        {"https://www.example.com/a b", false},          // breaks out of one address
        {"https://www.example.com/privacy", true},
        {"https://example.com/www/terms", true},
    };
    // Counts the openings expected so far. A refused link that was opened all the same makes the
    // record longer than this, which shows at the next accepted case or at the final check.
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(TextLinkHandler::OpenLink(c.link), c.opens);
        if (c.opens) {
            ++opened;
            // This has to be an ASSERT, because back() on an empty vector is undefined.
            ASSERT_EQ(static_cast<int>(browser->Opened().size()), opened);
            EXPECT_EQ(browser->Opened().back(), c.link);
        }
    }
    EXPECT_EQ(static_cast<int>(browser->Opened().size()), opened);
}

TEST_F(TextLinkTest, AClickOnALinkOfTheLabelOpensItsAddress) {
    ASSERT_NE(browser, nullptr);
    // The two labels are 120 high with centres 400 apart, so they do not overlap and a tap lands
    // on one of them. The centred text puts the link under the middle of its label, where the tap
    // goes.
    engine::UiRect* safe = test::MakeRect(canvas, "Safe", {0, 200}, {900, 120});
    auto* safeText = safe->Object().AddComponent<engine::UiText>();
    safeText->alignment = engine::TextAnchor::MiddleCenter;
    safeText->SetText(R"(<link="https://www.example.com/privacy">Privacy policy of the game</link>)");
    safe->Object().AddComponent<TextLinkHandler>();
    engine::UiRect* plain = test::MakeRect(canvas, "Plain", {0, -200}, {900, 120});
    auto* plainText = plain->Object().AddComponent<engine::UiText>();
    plainText->alignment = engine::TextAnchor::MiddleCenter;
    plainText->SetText(R"(<link="http://www.example.com">Old address of it</link>)");
    plain->Object().AddComponent<TextLinkHandler>();
    world.Step();

    const engine::Vec2 at = test::CenterOf(safe);
    // Both links are confirmed to lie under the tap points first. Without that, the second tap
    // opening nothing could just mean that it missed the text.
    ASSERT_EQ(safeText->LinkAt(at, nullptr), "https://www.example.com/privacy");
    ASSERT_EQ(plainText->LinkAt(test::CenterOf(plain), nullptr), "http://www.example.com");
    Tap(at);
    EXPECT_EQ(browser->Opened(), std::vector<std::string>{"https://www.example.com/privacy"});
    Tap(test::CenterOf(plain));
    // The count stays at 1: the plain http address was hit but refused.
    EXPECT_EQ(browser->Opened().size(), 1u);
}

}  // namespace
