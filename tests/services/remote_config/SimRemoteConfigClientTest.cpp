/*
 * Follows configuration values through their stages: defaults given by the game, values brought by
 * a fetch, and values put in use by an activation. Each reading carries its source, which is how
 * the tests tell the stages apart. The client's calls return tasks that are answered as the world
 * steps, so a step comes between a call and the reading of its result. The ConfigValue tests need
 * no world, since they only turn text into typed values and back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/LoadContext.h"
#include "services/remote_config/NullRemoteConfigClient.h"
#include "services/remote_config/SimRemoteConfigClient.h"
#include "support/TestWorld.h"

using namespace services;

namespace {

// One default of each kind: boolean, integer, floating point and text. The last one is JSON, but
// it is kept as a plain string.
const ConfigDefaults kDefaults = {{"AdsEnabled", true},
                                  {"TryGetAOATime", int64_t{-1}},
                                  {"InterAdsCooldown", 90.0},
                                  {"InterAdsCooldownOverride", std::string(R"({"Idle":45})")}};

class SimRemoteConfigClientTest : public ::testing::Test {
protected:
    // Defaults, fetch and activate, each after the previous one answered, as the game chains them.
    TaskResult FetchAndActivate() {
        sim.SetDefaults(kDefaults);
        world.Step();
        const auto fetch = sim.Fetch(std::chrono::seconds(0));
        world.Step();
        EXPECT_TRUE(fetch.IsDone());
        // A failed fetch ends the chain here, so the caller gets the fetch's result and no
        // activation is tried.
        if (!fetch.Value().Ok()) return fetch.Value();
        const auto activate = sim.Activate();
        world.Step();
        return activate.Value();
    }
    // Declared before sim, so the runtime is up before the client is built and is still there when
    // the client is destroyed.
    test::TestWorld world;
    SimRemoteConfigClient sim;
};

TEST_F(SimRemoteConfigClientTest, WithoutAFixtureTheFetchFailsAndTheDefaultsStay) {
    const TaskResult result = FetchAndActivate();
    // This is the fetch's own result, since the helper returned before activating.
    EXPECT_EQ(result.status, TaskStatus::Failed);
    EXPECT_EQ(sim.LastFetchInfo().status, FetchStatus::Failure);
    EXPECT_EQ(sim.LastFetchInfo().failure, FetchFailure::Error);
    const ConfigValue v = sim.GetValue("InterAdsCooldown");
    EXPECT_EQ(v.source, ValueSource::Default);
    EXPECT_EQ(v.AsDouble(), 90.0);
    EXPECT_EQ(sim.GetValue("TryGetAOATime").AsLong(), -1);
    EXPECT_EQ(sim.GetValue("InterAdsCooldownOverride").AsString(), R"({"Idle":45})");
    // A name found in neither defaults nor server values gives an empty reading with source None,
    // not an exception.
    EXPECT_EQ(sim.GetValue("Unknown").source, ValueSource::None);
}

TEST_F(SimRemoteConfigClientTest, AFixtureIsServedOnceFetchedAndActivated) {
    test::TempDir dir;
    // The override is a JSON object here, not a string, and is served as compact text: {"Break":
    // 30} reads back as {"Break":30}. InterAdsCooldown is left out on purpose, to show that a
    // default survives next to remote values.
    sim.LoadFixture(dir.Write("remote.json", R"({"TryGetAOATime": 5, "AdsEnabled": false,
        "InterAdsCooldownOverride": {"Break": 30}, "tarnel_native_config": "cfg"})"));
    // Spelt out instead of using FetchAndActivate, because the state between fetch and activation
    // is checked too.
    sim.SetDefaults(kDefaults);
    world.Step();
    const auto fetch = sim.Fetch(std::chrono::seconds(0));
    world.Step();
    ASSERT_TRUE(fetch.Value().Ok());
    EXPECT_EQ(sim.LastFetchInfo().status, FetchStatus::Success);
    // The two times can be equal because nothing steps the world between the answer and this
    // check.
    EXPECT_EQ(sim.LastFetchInfo().fetchTime, world.Clock().UtcNow());
    EXPECT_EQ(sim.GetValue("TryGetAOATime").source, ValueSource::Default);  // not active yet

    const auto activate = sim.Activate();
    world.Step();
    ASSERT_TRUE(activate.Value().Ok());
    EXPECT_EQ(sim.GetValue("TryGetAOATime").source, ValueSource::Remote);
    EXPECT_EQ(sim.GetValue("TryGetAOATime").AsLong(), 5);
    EXPECT_EQ(sim.GetValue("AdsEnabled").AsBool(), false);
    EXPECT_EQ(sim.GetValue("InterAdsCooldownOverride").AsString(), R"({"Break":30})");
    EXPECT_EQ(sim.GetValue("tarnel_native_config").AsString(), "cfg");
    EXPECT_EQ(sim.GetValue("InterAdsCooldown").source, ValueSource::Default);
}

TEST_F(SimRemoteConfigClientTest, ScriptedThrottledCanceledAndFailedActivation) {
    // Gives the server something to serve without a fixture file; otherwise the third, unscripted
    // fetch would fail.
    sim.SetServerValue("AdsEnabled", "false");
    // Scripted outcomes are used up in the order they were pushed, one per fetch: the first is
    // throttled, the second canceled, and the third finds the script empty and succeeds.
    sim.Fetches().PushAny(ScriptedFetch{.outcome = FetchOutcome::Throttled, .throttle = std::chrono::seconds(60)});
    sim.Fetches().PushAny(ScriptedFetch{.outcome = FetchOutcome::Canceled});
    sim.Activations().PushAny(TaskStatus::Failed);

    const auto throttled = sim.Fetch(std::chrono::seconds(0));
    world.Step();
    EXPECT_EQ(throttled.Value().status, TaskStatus::Failed);
    EXPECT_EQ(sim.LastFetchInfo().failure, FetchFailure::Throttled);
    EXPECT_EQ(sim.LastFetchInfo().throttledEnd, world.Clock().UtcNow() + std::chrono::seconds(60));

    // This fetch falls inside the 60 second throttle and still takes the next scripted outcome, so
    // the simulation reports the throttle end without enforcing it.
    const auto canceled = sim.Fetch(std::chrono::seconds(0));
    world.Step();
    EXPECT_EQ(canceled.Value().status, TaskStatus::Canceled);

    const auto fetched = sim.Fetch(std::chrono::seconds(0));
    world.Step();
    ASSERT_TRUE(fetched.Value().Ok());
    const auto activate = sim.Activate();
    world.Step();
    EXPECT_EQ(activate.Value().status, TaskStatus::Failed);
    // No defaults were set in this test, so a failed activation leaves the name with no value at
    // all, although the fetch had brought one.
    EXPECT_EQ(sim.GetValue("AdsEnabled").source, ValueSource::None);
}

TEST_F(SimRemoteConfigClientTest, ABrokenFixtureIsBrokenContent) {
    test::TempDir dir;
    // Text that is not JSON, a top level that is not an object, and a null, which has no value to
    // serve.
    for (const char* text : {"{not json", "[1,2]", R"({"a": null})"}) {
        EXPECT_THROW(sim.LoadFixture(dir.Write("bad.json", text)), engine::ContentError) << text;
    }
    EXPECT_THROW(sim.LoadFixture(dir.Path() + "/missing.json"), engine::ContentError);
}

TEST(ConfigValueTest, ReadingsGiveAValueOrTheReason) {
    // What one text should give when read as each type; nullopt means that the reading must fail
    // and leave a reason.
    struct Case {
        const char* text;
        std::optional<bool> b;
        std::optional<double> d;
        std::optional<int64_t> l;
    };
    // "2.5" is a double but not an integer. Twenty nines exceed the int64_t maximum of about
    // 9.2e18, so the integer reading fails, while the nearest double is 1e20. Only 1 and 0 count
    // as booleans among the numbers, and "nan" is refused although C parsers accept it.
    const Case cases[] = {
        {"true", true, std::nullopt, std::nullopt},
        {"False", false, std::nullopt, std::nullopt},
        {"1", true, 1.0, 1},
        {"0", false, 0.0, 0},
        {"-7", std::nullopt, -7.0, -7},
        {"2.5", std::nullopt, 2.5, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
        {"[]", std::nullopt, std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, 1e20, std::nullopt},
    };
    for (const auto& c : cases) {
        const ConfigValue v{c.text, ValueSource::Remote};
        // Shared by the three readings of a row, so a successful one has to clear what a failed
        // one left: for "2.5", AsBool sets a reason and AsDouble must empty it.
        std::string error;
        EXPECT_EQ(v.AsBool(&error), c.b) << c.text;
        EXPECT_EQ(error.empty(), c.b.has_value()) << c.text;
        EXPECT_EQ(v.AsDouble(&error), c.d) << c.text;
        EXPECT_EQ(error.empty(), c.d.has_value()) << c.text;
        EXPECT_EQ(v.AsLong(&error), c.l) << c.text;
        EXPECT_EQ(error.empty(), c.l.has_value()) << c.text << " " << error;
    }
    // Starts filled, so the check below proves that the call clears it. The empty text in the
    // table has source Remote and does count as an error.
    std::string error = "x";
    EXPECT_EQ(ConfigValue{}.AsBool(&error), std::nullopt);
    EXPECT_EQ(error, "");  // no value is not an error
}

TEST(ConfigValueTest, DefaultsReadBackInTheirTextForm) {
    EXPECT_EQ(ConfigDefaultText(true), "true");
    EXPECT_EQ(ConfigDefaultText(int64_t{-1}), "-1");
    // 0.1 has no exact binary form; printing 17 digits would give 0.10000000000000001, so this
    // asks for the short form.
    EXPECT_EQ(ConfigDefaultText(0.1), "0.1");
    EXPECT_EQ(ConfigDefaultText(std::string("[]")), "[]");
}

TEST(NullRemoteConfigClientTest, KeepsDefaultsAndNeverFetches) {
    test::TestWorld world;
    NullRemoteConfigClient client;
    client.SetDefaults(kDefaults);
    const auto fetch = client.Fetch(std::chrono::seconds(0));
    world.Step();
    // The fetch is answered with a failure and not left pending, so code chained on it can go on
    // with the defaults.
    EXPECT_EQ(fetch.Value().status, TaskStatus::Failed);
    EXPECT_EQ(client.GetValue("AdsEnabled").AsBool(), true);
    EXPECT_EQ(client.GetValue("AdsEnabled").source, ValueSource::Default);
}

}  // namespace
