/*
 * Tests quest content in two ways. Small broken bundles must be refused with an exact message that
 * names the file, the place in it and the quest, and must leave no quest behind. The real bundle
 * of the first level must load, have its texts and a reward, and be playable from the first step
 * to the last through a QuestManager.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "Scripts/Quests/QuestCategoryConfig.h"
#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"

using namespace engine;

namespace {

// Gives the message of the content error, or an empty string when the load succeeds. Any other
// exception passes through and fails the test.
std::string LoadError(Content& content, const std::string& path) {
    try {
        content.LoadAsset(path);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

// A required step must belong to the same quest and must not lead back to itself, and each entry
// needs a step. Positions in the messages count from zero, so /steps/1/requiredSteps/0 is the
// first requirement of the second step.
TEST(QuestContentTest, QuestsWhoseRequiredStepsCouldNeverStartAreRejectedWithFileAndQuestNamed) {
    test::TempDir dir;
    dir.Write("bad.json", R"({"assets": {
        "A": {"type": "QuestStepConfig"}, "B": {"type": "QuestStepConfig"}, "Z": {"type": "QuestStepConfig"},
        "outside": {"type": "QuestConfig", "steps": [
            {"stepConfig": {"$asset": "#A"}}, {"stepConfig": {"$asset": "#B"}, "requiredSteps": [{"$asset": "#Z"}]}]},
        "ring": {"type": "QuestConfig", "steps": [
            {"stepConfig": {"$asset": "#A"}, "requiredSteps": [{"$asset": "#B"}]},
            {"stepConfig": {"$asset": "#B"}, "requiredSteps": [{"$asset": "#A"}]}]},
        "self": {"type": "QuestConfig", "steps": [
            {"stepConfig": {"$asset": "#A"}}, {"stepConfig": {"$asset": "#B"}, "requiredSteps": [{"$asset": "#B"}]}]},
        "hollow": {"type": "QuestConfig", "steps": [{"isShowing": false}]},
        "fine": {"type": "QuestConfig", "steps": [
            {"stepConfig": {"$asset": "#A"}}, {"stepConfig": {"$asset": "#B"}, "requiredSteps": [{"$asset": "#A"}]}]}
    }})");
    // This file is a single asset with no "assets" table, so it is loaded without a "#" part, its
    // error position starts at /steps, and the quest takes its name from the file.
    dir.Write("alone.json", R"({"type": "QuestConfig", "steps": [{"stepConfig": {"$asset": "bad.json#A"},
        "requiredSteps": [{"$asset": "bad.json#A"}]}]})");
    test::TestWorld world({.contentDir = dir.Path()});
    Content& content = world.Runtime().GetContent();

    struct Case {
        const char* path;
        const char* expected;
    };
    const Case cases[] = {
        {"bad.json#outside",
         "bad.json: /assets/outside/steps/1/requiredSteps/0: quest 'outside' requires 'Z', which is not one of its "
         "steps"},
        {"bad.json#ring",
         "bad.json: /assets/ring/steps/0/requiredSteps: quest 'ring' has required steps that require each other: "
         "A -> B -> A"},
        {"bad.json#self",
         "bad.json: /assets/self/steps/1/requiredSteps: quest 'self' has required steps that require "
         "each other: B -> B"},
        {"bad.json#hollow", "bad.json: /assets/hollow/steps/0/stepConfig: quest 'hollow' has an entry with no step"},
        {"alone.json",
         "alone.json: /steps/0/requiredSteps: quest 'alone' has required steps that require each "
         "other: A -> A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadError(content, c.path), c.expected);
        // Guards against a rejected quest staying in the cache, where a second load would find it
        // and succeed.
        EXPECT_EQ(LoadError(content, c.path), c.expected) << "a second load fails the same way";
    }
    EXPECT_EQ(LoadError(content, "bad.json#fine"), "");
    // Only the valid quest may be registered; the failed loads above must not have left theirs.
    EXPECT_EQ(content.LoadedOfType<QuestConfig>().size(), 1u);
}

TEST(QuestContentTest, TheFirstLevelQuestsLoadWithTextsAndPlayThrough) {
    test::TestWorld world({.contentDir = HEARTH_CONTENT_DIR});
    world.Scene();
    Content& content = world.Runtime().GetContent();
    const Json bundle = content.ReadJson("quests/level1.json");
    auto* manager = CreateObject("QuestManager")->AddComponent<QuestManager>();
    const Localization& texts = Localization::Current();
    int quests = 0;
    for (const auto& [entry, body] : bundle["assets"].items()) {
        // The bundle also holds other kinds of assets, which are skipped here.
        if (body["type"] != "QuestConfig") continue;
        SCOPED_TRACE(entry);
        ++quests;
        auto* quest = content.Load<QuestConfig>("quests/level1.json#" + entry);
        ASSERT_NE(quest, nullptr);
        ASSERT_NE(quest->Category, nullptr);
        EXPECT_TRUE(texts.Has(quest->QuestNameLs.key)) << quest->QuestNameLs.key;
        EXPECT_TRUE(texts.Has(quest->Category->NameLs.key)) << quest->Category->NameLs.key;
        EXPECT_GT(quest->MoneyReward, 0);

        // Doing the steps in their order completes the quest.
        manager->AddQuest(quest, true);
        // The steps are finished in the order they are listed, so a step must not come before one
        // it requires. The quest has to be active before each step and gone after the last.
        for (const QuestStepData& step : quest->steps) {
            EXPECT_TRUE(texts.Has(step.stepConfig->StepDescriptionLs().key)) << step.stepConfig->name;
            EXPECT_TRUE(manager->CheckQuestStillExist(quest));
            step.stepConfig->Done();
        }
        EXPECT_FALSE(manager->CheckQuestStillExist(quest));
    }
    // Without this the test would pass on a bundle in which the loop found no quest at all.
    EXPECT_GE(quests, 3);
}

}  // namespace
