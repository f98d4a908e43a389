/*
 * Runs JSON content through the real loader and checks what comes out. Small asset and component
 * types describe their fields and register themselves, the fixture writes JSON into a temporary
 * folder, and a test world that uses this folder as its content directory loads scenes, templates
 * and assets from it. Tests then read the live components, the text of a thrown ContentError, or
 * the copies that Instantiate makes. Field defaults are chosen to differ from the loaded values,
 * so a value that was not read shows up as a failure.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/SceneEvent.h"
#include "engine/runtime/SceneManager.h"
#include "support/TestWorld.h"

using namespace engine;

// The values are uneven on purpose for EnumTest: Happy follows Calm = -1 and so is 0, and the gap
// between 0 and Angry = 5 leaves values such as 3 without a name.
ENGINE_ENUM(TestMood, int, Calm = -1, Happy, Angry = 5)

class TestSettings : public Asset {
public:
    // Both defaults matter to the tests: settings.json gives only a level and the "easy" asset
    // only a title, so "easy" must come out with level 1.
    int level = 1;
    std::string title = "none";
    // The strings are the keys used in JSON, so renaming one here breaks the content that uses it,
    // while renaming the C++ member does not.
    static void Describe(Fields<TestSettings>& f) { f("level", &TestSettings::level)("title", &TestSettings::title); }
};
ENGINE_REGISTER(TestSettings);

struct TestRange {
    // A range given only in part keeps the other default: {"min": 2} loads as min 2 and max 1, so
    // no order between the two is enforced.
    float min = 0, max = 1;
    static void Describe(Fields<TestRange>& f) { f("min", &TestRange::min)("max", &TestRange::max); }
};

class TestDoor : public Component {
public:
    float speed = 2;
    TestMood mood = TestMood::Happy;
    // Content may point this at a whole object, as "front" does, and the reference then lands on
    // that object's TestDoor. It can also hold a TestLockedDoor, which derives from TestDoor.
    Ref<TestDoor> partner;
    // Points at a shared asset that the door does not own, so copies of a door hold the same
    // pointer.
    TestSettings* settings = nullptr;
    std::vector<TestRange> ranges;
    SceneEvent<> onOpen;
    SceneEvent<int> onCount;
    int opened = 0;
    int counted = 0;

    void Open() { ++opened; }
    void Count(int n) { counted += n; }
    static void Describe(Fields<TestDoor>& f) {
        f("speed", &TestDoor::speed)("mood", &TestDoor::mood)("partner", &TestDoor::partner);
        f("settings", &TestDoor::settings)("ranges", &TestDoor::ranges);
        f("onOpen", &TestDoor::onOpen)("onCount", &TestDoor::onCount);
        // Only names listed here can be the "method" of an event entry; an entry that asks for
        // "Fly" makes the load fail.
        f.Method("Open", &TestDoor::Open).Method("Count", &TestDoor::Count);
    }
};
ENGINE_REGISTER(TestDoor);

// A subclass adds a field and keeps its base's.
class TestLockedDoor : public TestDoor {
public:
    bool locked = true;
    static void Describe(Fields<TestLockedDoor>& f) {
        f.Inherit<TestDoor>();
        f("locked", &TestLockedDoor::locked);
    }
};
ENGINE_REGISTER(TestLockedDoor);

namespace {

class ContentTest : public ::testing::Test {
protected:
    ContentTest() {
        dir.Write("settings.json", R"({"type": "TestSettings", "level": 4})");
        dir.Write("bundle.json", R"({"assets": {"easy": {"type": "TestSettings", "title": "Easy"}}})");
        // One door brings two components that count as TestDoor: its own and the TestLockedDoor on
        // the Handle child. The counts in the Instantiate test depend on this.
        dir.Write("templates/door.json", R"({
            "name": "Door",
            "components": [{"type": "TestDoor", "speed": 5, "settings": {"$asset": "settings.json"}}],
            "children": [{"name": "Handle", "id": "handle", "components": [{"type": "TestLockedDoor"}]}]
        })");
        world = std::make_unique<test::TestWorld>(test::TestWorld::Options{.contentDir = dir.Path()});
    }

    // Loads the text as a new scene file "bad<n>.json" and returns the error.
    std::string LoadError(const std::string& sceneText, const std::string& file) {
        // Only ContentError is turned into text. Any other exception passes through and fails the
        // test, and an empty result means that the scene loaded.
        dir.Write(file, sceneText);
        try {
            world->Runtime().Scenes().LoadScene(file);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }

    // Must stay above world: members are destroyed in reverse order, so the folder object outlives
    // the world that loads from it.
    test::TempDir dir;
    std::unique_ptr<test::TestWorld> world;
};

TEST_F(ContentTest, SceneWithTemplateInstanceComponentAndAssetReferencesLoadsAndWires) {
    // The references run both ways, so "front" names "back" before that object appears in the
    // file. Three forms are used: an object id ("front"), an object id with a component type
    // ("back/TestDoor"), and a component's own id ("backDoor"). The "set" block overrides template
    // fields, grouped by component type.
    dir.Write("scene.json", R"({"objects": [
        {"id": "front", "template": "templates/door.json", "name": "Front", "position": [1, 0, 0],
         "set": {"TestDoor": {"partner": {"$ref": "back/TestDoor"}, "mood": "Angry"}}},
        {"id": "back", "name": "Back", "components": [
            {"type": "TestDoor", "id": "backDoor", "partner": {"$ref": "front"},
             "ranges": [{"min": 2}], "settings": {"$asset": "bundle.json#easy"},
             "onOpen": [{"target": {"$ref": "front"}, "method": "Open"},
                        {"target": {"$ref": "front"}, "method": "Count", "arg": 3}],
             "onCount": [{"target": {"$ref": "backDoor"}, "method": "Count"}]}]}
    ]})");
    world->Runtime().Scenes().LoadScene("scene.json");

    // The instance's own name replaces "Door" from the template, which is why this lookup
    // succeeds.
    SceneObject* front = FindObject("Front");
    SceneObject* back = FindObject("Back");
    ASSERT_TRUE(front && back);
    auto* f = front->GetComponent<TestDoor>();
    auto* b = back->GetComponent<TestDoor>();
    EXPECT_FLOAT_EQ(f->speed, 5);       // from the template
    EXPECT_EQ(f->mood, TestMood::Angry);  // from the instance
    EXPECT_EQ(f->partner.Get(), b);
    EXPECT_EQ(b->partner.Get(), f);
    EXPECT_EQ(f->settings->level, 4);
    EXPECT_EQ(b->settings->title, "Easy");
    EXPECT_EQ(b->settings->level, 1);  // missing fields keep their defaults
    EXPECT_FLOAT_EQ(b->speed, 2);
    ASSERT_EQ(b->ranges.size(), 1u);
    EXPECT_FLOAT_EQ(b->ranges[0].min, 2);
    EXPECT_FLOAT_EQ(b->ranges[0].max, 1);
    EXPECT_FLOAT_EQ(front->GetTransform().Position().x, 1);
    EXPECT_EQ(front->GetTransform().Find("Handle")->Object().GetComponent<TestLockedDoor>()->locked, true);

    // One raise runs both entries on the front door: Open takes opened from 0 to 1, and Count gets
    // the fixed 3 from "arg", as this event carries no value itself.
    b->onOpen.Invoke();
    EXPECT_EQ(f->opened, 1);
    EXPECT_EQ(f->counted, 3);
    b->onCount.Invoke(7);  // no fixed argument: the event's own is passed
    EXPECT_EQ(b->counted, 7);

    // The same asset is one object for every user.
    EXPECT_EQ(f->settings, world->Runtime().GetContent().Load<TestSettings>("settings.json"));
}

TEST_F(ContentTest, BrokenContentNamesTheFileAndTheJsonPath) {
    struct Case {
        const char* scene;
        // A part of the message that must appear somewhere after the file name, which is checked
        // separately.
        const char* expected;
    };
    // Indexes in the paths start at 0. The case with an empty first object shows that they are
    // really counted: its faulty door is reported under /objects/1.
    const Case cases[] = {
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})", "/objects/0/components/0/type: unknown type 'Nope'"},
        {R"({"objects": [{"components": [{"type": "TestDoor", "sped": 1}]}]})",
         "/objects/0/components/0/sped: unknown field 'sped' on TestDoor"},
        {R"({"objects": [{}, {"components": [{"type": "TestDoor", "speed": "fast"}]}]})",
         "/objects/1/components/0/speed: expected a number, found string"},
        {R"({"objects": [{"components": [{"type": "TestDoor", "mood": "Sad"}]}]})",
         "/objects/0/components/0/mood: 'Sad' is not a TestMood"},
        {R"({"objects": [{"components": [{"type": "TestDoor", "partner": {"$ref": "ghost"}}]}]})",
         "/objects/0/components/0/partner: nothing has the id 'ghost'"},
        {R"({"objects": [{"components": [{"type": "TestDoor", "ranges": [{"min": 1, "mid": 2}]}]}]})",
         "/objects/0/components/0/ranges/0: unknown field 'mid'"},
        {R"({"objects": [{"colour": 1}]})", "/objects/0/colour: unknown object key 'colour'"},
        {R"({"objects": [{"components": [{"type": "TestDoor", "onOpen": [{"target": {"$ref": "x"}, "method": "Fly"}]}], "id": "x"}]})",
         "target with a method 'Fly'"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string file = "bad" + std::to_string(n++) + ".json";
        const std::string error = LoadError(c.scene, file);
        // Searching backwards from position 0 can match only at the very start, so this demands
        // that the message begins with the file name. It also fails for the empty text of a load
        // that went through.
        EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << "got: " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
    }
    // A failed load leaves no half-built objects behind.
    EXPECT_TRUE(FindAll<TestDoor>(true).empty());
}

TEST_F(ContentTest, ABrokenAssetFailsOnEveryLoadNotOnlyTheFirst) {
    dir.Write("broken.json", R"({"type": "TestSettings", "level": "high"})");
    Content& content = world->Runtime().GetContent();
    // Both start empty, so a load that does not throw leaves its text empty and fails the checks
    // below.
    std::string first, second;
    try {
        content.LoadAsset("broken.json");
    } catch (const ContentError& e) {
        first = e.what();
    }
    try {
        content.LoadAsset("broken.json");
    } catch (const ContentError& e) {
        second = e.what();
    }
    EXPECT_NE(first.find("broken.json: /level: expected a number"), std::string::npos) << first;
    EXPECT_EQ(second, first);
    // The failed asset must not be listed as loaded either, or other code could pick up a
    // half-read object.
    EXPECT_TRUE(content.LoadedOfType<TestSettings>().empty());
}

TEST_F(ContentTest, InstantiateCopiesFieldsAndRemapsReferencesInsideTheCopy) {
    SceneObject* proto = world->Runtime().GetContent().LoadTemplate("templates/door.json");
    EXPECT_FALSE(proto->ActiveInHierarchy());
    EXPECT_EQ(FindFirst<TestDoor>(true), nullptr);  // prototypes are not in any scene

    world->Scene();
    SceneObject* a = Instantiate(proto, Vec3(3, 0, 0), IdentityQuat());
    auto* door = a->GetComponent<TestDoor>();
    // Makes a reference that stays inside a's own tree, which is the case the second Instantiate
    // has to remap.
    door->partner = a->GetTransform().Find("Handle")->Object().GetComponent<TestLockedDoor>();
    door->speed = 9;
    // Without a position argument the copy keeps the one of its source, so x is still 3 below.
    SceneObject* b = Instantiate(a);
    auto* copy = b->GetComponent<TestDoor>();
    // Each Instantiate adds "(Clone)" to the name of its source: a is "Door(Clone)", and b is
    // copied from a.
    EXPECT_EQ(b->name, "Door(Clone)(Clone)");
    EXPECT_FLOAT_EQ(copy->speed, 9);
    EXPECT_EQ(copy->settings, door->settings);  // outside the tree: the same asset
    // Inside the tree: the copy's own handle, not the original's.
    EXPECT_EQ(copy->partner.Get(), b->GetTransform().Find("Handle")->Object().GetComponent<TestLockedDoor>());
    EXPECT_FLOAT_EQ(b->GetTransform().Position().x, 3);
    // Two doors with two matching components each, the root's and the handle's. The prototype adds
    // none.
    EXPECT_EQ(FindAll<TestDoor>().size(), 4u);
}

TEST(EnumTest, NamesAndValuesFollowTheDeclaration) {
    EXPECT_EQ(EnumName(TestMood::Calm), "Calm");
    EXPECT_EQ(static_cast<int>(TestMood::Happy), 0);
    EXPECT_EQ(EnumName(TestMood::Angry), "Angry");
    // No enumerator has the value 3, so the number itself is returned as text.
    EXPECT_EQ(EnumName(static_cast<TestMood>(3)), "3");
    // Starts as 0, which is Happy, so finding Angry afterwards proves that the parse wrote its
    // result.
    TestMood m{};
    EXPECT_TRUE(EnumParse("Angry", m));
    EXPECT_EQ(m, TestMood::Angry);
    // Names are matched with their case.
    EXPECT_FALSE(EnumParse("angry", m));
}

}  // namespace

// A component whose field is called "type", like a light's kind.
class TestLamp : public Component {
public:
    // Clashes with the "type" key that tells the loader which component to create.
    std::string type = "Directional";
    static void Describe(Fields<TestLamp>& f) { f("type", &TestLamp::type); }
};
ENGINE_REGISTER(TestLamp);

namespace {

TEST(ContentFieldsTest, FieldsNamedLikeComponentKeysGoUnderFieldsAndSurviveCopies) {
    test::TestWorld world;
    // The nested "fields" object keeps the two apart: the outer "type" picks TestLamp and the
    // inner one sets the member to "Point".
    SceneObject* obj = world.Build(std::string(R"({"name": "lamp", "components": [{"type": "TestLamp", "fields": {"type": "Point"}}]})"));
    EXPECT_EQ(obj->GetComponent<TestLamp>()->type, "Point");
    SceneObject* copy = Instantiate(obj);
    EXPECT_EQ(copy->GetComponent<TestLamp>()->type, "Point");
}

}  // namespace
