#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/platform/Localization.h"
#include "support/TestWorld.h"

namespace {

std::set<std::string> KeysOf(const std::string& path) {
    std::ifstream in(path);
    std::set<std::string> keys;
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& [key, text] : table.items()) keys.insert(key);
    return keys;
}

// Every text key a UI template names: its labels' keys and its panels' localised strings.
void CollectKeys(const nlohmann::json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        if (node.value("type", "") == "UiLocalizedText" && node.contains("key"))
            out.insert(node["key"].get<std::string>());
        for (const char* field : {"thankLs"}) {
            if (node.contains(field) && node[field].is_string()) out.insert(node[field].get<std::string>());
        }
        for (const auto& [k, v] : node.items()) CollectKeys(v, out);
    } else if (node.is_array()) {
        for (const auto& v : node) CollectKeys(v, out);
    }
}

// Every language the game offers has a text for every key of the default one, and every key
// the UI templates show has a text, so no label ever shows a bare key.
TEST(TextTablesTest, EveryLanguageHasEveryTextTheUiShows) {
    test::TestWorld world({.contentDir = HEARTH_CONTENT_DIR});
    engine::Localization& text = engine::Localization::Current();
    const std::string folder = std::string(HEARTH_CONTENT_DIR) + "/localization/";
    const std::set<std::string> reference = KeysOf(folder + "en.json");
    ASSERT_GE(text.AvailableLocales().size(), 2u);
    for (const std::string& locale : text.AvailableLocales()) {
        EXPECT_EQ(KeysOf(folder + locale + ".json"), reference) << locale;
        EXPECT_FALSE(text.GetIn(locale, "language.name").empty()) << locale;
    }
    std::set<std::string> shown;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HEARTH_CONTENT_DIR) + "/ui")) {
        std::ifstream in(entry.path());
        CollectKeys(nlohmann::json::parse(in), shown);
    }
    EXPECT_GT(shown.size(), 20u);
    for (const std::string& key : shown) EXPECT_TRUE(reference.count(key)) << key;
}

}  // namespace
