/*
 * Checks a dictionary that keeps insertion order and is stored in content as two parallel lists,
 * keyData and valueData. Reading pairs the lists by position and replaces the old contents;
 * writing produces the same two lists. References to objects are filled in later, once their ids
 * are known, and malformed lists end in a content error that names the place.
 */
#include <gtest/gtest.h>

#include "Scripts/Data/SkinType.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"

namespace {

using Pairs = std::vector<std::pair<std::string, int>>;

// Copies in iteration order, so comparing the result checks the order as well as the contents.
Pairs PairsOf(const SerializedDictionary<std::string, int>& d) { return {d.begin(), d.end()}; }

// Reads through the same codec that content files use. The name given to the context is the one
// that shows up in error messages.
SerializedDictionary<std::string, int> ReadLists(const engine::Json& lists) {
    engine::Content content("");
    engine::LoadContext ctx(content, "test.json");
    SerializedDictionary<std::string, int> d;
    d.Set("stale", 9);  // whatever was there before is replaced
    engine::FieldCodec<SerializedDictionary<std::string, int>>::Read(lists, d, ctx);
    return d;
}

TEST(SerializedDictionaryTest, RebuildsPairsByPosition) {
    struct Case {
        const char* name;
        engine::Json lists;
        Pairs expected;
    };
    // In the duplicate case, a gets 1, b gets 2, then the second a replaces the 1 with 3 in place,
    // so a still comes first.
    const Case cases[] = {
        {"more keys than values: the surplus key is dropped",
         {{"keyData", {"a", "b", "c"}}, {"valueData", {1, 2}}},
         {{"a", 1}, {"b", 2}}},
        {"more values than keys: the surplus value is dropped",
         {{"keyData", {"a", "b"}}, {"valueData", {1, 2, 3}}},
         {{"a", 1}, {"b", 2}}},
        {"a duplicate key ends with the later value",
         {{"keyData", {"a", "b", "a"}}, {"valueData", {1, 2, 3}}},
         {{"a", 3}, {"b", 2}}},
        {"no lists: empty", engine::Json::object(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PairsOf(ReadLists(c.lists)), c.expected);
    }
}

TEST(SerializedDictionaryTest, ARoundTripThroughContentKeepsThePairsInOrder) {
    SerializedDictionary<SkinType, std::vector<int>> original;
    original.Set(SkinType::Hair, {1, 2});
    // An empty value must survive the trip as an entry of its own, or the later values would shift
    // to the wrong keys.
    original.Set(SkinType::Shirt, {});
    original.Set(SkinType::Headband, {7});

    engine::SaveContext save;
    const engine::Json written = engine::FieldCodec<decltype(original)>::Write(original, save);
    // Enum keys are written as their names, in the order they were set.
    EXPECT_EQ(written["keyData"], engine::Json({"Hair", "Shirt", "Headband"}));

    engine::Content content("");
    engine::LoadContext ctx(content, "test.json");
    decltype(original) reloaded;
    engine::FieldCodec<decltype(original)>::Read(written, reloaded, ctx);
    EXPECT_EQ(reloaded, original);
}

TEST(SerializedDictionaryTest, BrokenListsNameTheirPath) {
    try {
        // The key list is fine but "one" is not a number, so the error has to point at the value
        // list and the index within it.
        ReadLists({{"keyData", {"a"}}, {"valueData", {"one"}}});
        FAIL() << "expected a content error";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("test.json: /valueData/0"), std::string::npos) << e.what();
    }
    // An unknown field name is an error, unlike an object with no fields at all, which reads as an
    // empty dictionary.
    EXPECT_THROW(ReadLists({{"keys", {"a"}}}), engine::ContentError);
}

TEST(OrderedDictionaryTest, RemovingKeepsTheOrderOfTheRest) {
    OrderedDictionary<int, int> d;
    for (int i = 0; i < 5; ++i) d.Set(i, i * 10);
    EXPECT_TRUE(d.Remove(1));
    EXPECT_FALSE(d.Remove(1));
    // A removed key has lost its place, so setting it again appends it after 4.
    d.Set(1, 11);
    d.Set(3, 33);  // replacing keeps the place
    std::vector<std::pair<int, int>> pairs(d.begin(), d.end());
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 0}, {2, 20}, {3, 33}, {4, 40}, {1, 11}}));
    ASSERT_NE(d.Find(4), nullptr);
    EXPECT_EQ(*d.Find(4), 40);
    // A missing key gives null and is not inserted.
    EXPECT_EQ(d.Find(9), nullptr);
}

}  // namespace

TEST(SerializedDictionaryTest, ValuesThatReferToObjectsLaterInTheFileAreThereOnceTheFileIsRead) {
    engine::Content content("");
    engine::LoadContext ctx(content, "test.json");
    SerializedDictionary<SkinType, engine::Ref<engine::SceneObject>> d;
    // Neither id is defined yet, so the values can only be noted for later here, although the keys
    // and the count are already settled.
    engine::FieldCodec<decltype(d)>::Read(
        {{"keyData", {"Hair", "Shirt"}}, {"valueData", {{{"$ref", "hat"}}, {{"$ref", "coat"}}}}}, d, ctx);
    engine::SceneObject hat("Hat");
    engine::SceneObject coat("Coat");
    ctx.DefineId("hat", &hat);
    ctx.DefineId("coat", &coat);
    // Fills the waiting references inside d, so d has to stay alive from the read until this call,
    // and the ids must be defined before it.
    ctx.ResolveDeferred();
    ASSERT_EQ(d.Count(), 2u);
    EXPECT_EQ(d.Find(SkinType::Hair)->Get(), &hat);
    EXPECT_EQ(d.Find(SkinType::Shirt)->Get(), &coat);
}
