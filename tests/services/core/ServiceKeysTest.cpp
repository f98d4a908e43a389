/*
 * Checks how service keys are loaded from a JSON settings file in a content folder. The shipped
 * file must load with its keys filled in, a missing file gives empty settings, and a malformed one
 * throws an error that names the file and the faulty entry. Apart from the shipped file, each case
 * uses its own temporary folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "services/core/ServiceKeys.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

TEST(ServiceKeysTest, TheShippedFileHoldsPlaceholdersForEveryKey) {
    engine::Content content(HEARTH_CONTENT_DIR);
    const ServiceKeys keys = ServiceKeys::Load(content);
    for (const std::string& key : {keys.MediationSdkKey(), keys.RewardedVideoAppId(), keys.RewardedVideoSlotId(),
                                   keys.AttributionAppKey(), keys.AudioAdAppKey(), keys.AudioAdPlacementId()}) {
        EXPECT_FALSE(key.empty());
    }
    EXPECT_TRUE(keys.CurrencyMirrors().empty());
}

TEST(ServiceKeysTest, MissingFileGivesEmptySettings) {
    test::TempDir dir;
    engine::Content content(dir.Path());
    const ServiceKeys keys = ServiceKeys::Load(content);
    // Absence is not an error, so a build without the file still starts with empty text for its
    // keys.
    EXPECT_EQ(keys.MediationSdkKey(), "");
    EXPECT_TRUE(keys.CurrencyMirrors().empty());
}

TEST(ServiceKeysTest, ValuesAreReadAndMirrorsKeepTheirOrder) {
    test::TempDir dir;
    // Only two settings are given, so a partial file is accepted. The mirrors must stay in the
    // written order.
    dir.Write(ServiceKeys::kFile, R"({"mediationSdkKey": "k1", "currencyMirrors": ["https://a/", "https://b/"]})");
    engine::Content content(dir.Path());
    const ServiceKeys keys = ServiceKeys::Load(content);
    EXPECT_EQ(keys.MediationSdkKey(), "k1");
    EXPECT_EQ(keys.CurrencyMirrors(), (std::vector<std::string>{"https://a/", "https://b/"}));
}

TEST(ServiceKeysTest, BrokenSettingsNameTheFileAndThePath) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"mediationSdkKey": 12})", "/mediationSdkKey: must be text"},
        {R"({"mediationSdkkey": "x"})", "/mediationSdkkey: unknown setting"},
        {R"({"currencyMirrors": "https://a/"})", "/currencyMirrors: must be a list"},
        {R"({"currencyMirrors": [1]})", "/currencyMirrors: every address must be text"},
        {R"([1, 2])", "must be an object"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        dir.Write(ServiceKeys::kFile, c.text);
        engine::Content content(dir.Path());
        try {
            ServiceKeys::Load(content);
            // Reached only if Load did not throw. It records the failure and lets the remaining
            // cases run; an exception of another type would not be caught here and would fail the
            // test.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const engine::ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("config/service-keys.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
}

}  // namespace
