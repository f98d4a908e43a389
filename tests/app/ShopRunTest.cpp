#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HearthRun.h"
#include "support/TestWorld.h"

namespace {

// Played on a save at the buy-items level: the phone on the hall table opens the shop, the two
// things the quest asks for are ordered, the parcel comes to the front door, is carried in and
// unpacked at the two spots, and the level ends. Seed 44 is one whose quest asks for the umbrella
// stand and the shoe rack the script buys.
TEST(ShopRunTest, APlayedOrderIsDeliveredUnpackedAndEndsTheBuyItemsLevel) {
    test::TempDir data;
    data.Write("prefs.json", test::ReadFile(std::string(HEARTH_TEST_FIXTURES) + "/save/buy-items-prefs.json"));
    const test::HearthRun r = test::RunHearth("--headless --seed 44 --frames 1650 --content " +
                                              std::string(HEARTH_CONTENT_DIR) + " --data-dir " + data.Path() +
                                              " --script " + std::string(HEARTH_CONTENT_DIR) + "/scripts/buy-items.txt");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // In this order: what the quest asks for, the order, the delivery, the end of the level.
    const std::vector<std::string> wanted = {"purchase quest: buy umbrella_stand", "purchase quest: buy shoe_rack",
                                             "shop: parcel on its way", "shop: parcel delivered", "level 2 complete"};
    size_t from = 0;
    for (const std::string& line : wanted) {
        const size_t at = r.output.find(line, from);
        ASSERT_NE(at, std::string::npos) << "missing after the earlier lines: " << line << "\n" << r.output;
        from = at + line.size();
    }
    EXPECT_EQ(r.output.find("runtime error"), std::string::npos) << r.output;
}

}  // namespace
