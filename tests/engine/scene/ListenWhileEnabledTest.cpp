/*
 * Checks that a component listening to a Relay through ListenWhileEnabled is called once per raise
 * while it is enabled and alive, and leaves no listener behind otherwise. A table of rows drives
 * one shared Fixture: the row brings the hearer into some state, two raises are counted, and the
 * relay's listener count is compared. Two separate tests cover what the table does not: a relay
 * that dies before its listener, and a listener added again in the middle of a raise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Relay.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// Listens from OnCreate and again from OnEnable (the second call must change nothing).
class Hearer : public Component {
public:
    // While this is null both hooks skip listening, so the tests set it while the object is still
    // inactive.
    Relay<int>* relay = nullptr;
    int calls = 0;
    void OnCreate() override {
        if (relay) ListenWhileEnabled(*relay, &Hearer::Hear);
    }
    void OnEnable() override {
        if (relay) ListenWhileEnabled(*relay, &Hearer::Hear);
    }
    void Hear(int) { ++calls; }
};

struct Fixture {
    test::TestWorld world;
    Relay<int> relay;
    // Added first, so it runs before the hearer in every pass.
    std::function<void()> earlier;
    // Only the address matters: it is the key under which the fixture's own listener is added.
    int earlierKey = 0;
    SceneObject* obj = nullptr;
    // Unlike the raw obj pointer, the Ref tests false once its component is destroyed, and both
    // the counting and the rows rely on that.
    Ref<Hearer> hearer;

    Fixture() {
        // The listener captures this, so a Fixture must stay where it was built. It looks at
        // earlier when called, which lets a row set the function after construction.
        relay.Add(&earlierKey, [this](int) {
            if (earlier) earlier();
        });
        // Added inactive so the relay is set before OnCreate runs.
        obj = CreateObject("hearer");
        obj->SetActive(false);
        Hearer* h = obj->AddComponent<Hearer>();
        h->relay = &relay;
        obj->SetActive(true);
        hearer = h;
    }
    // Calls the hearer received from one raise (0 once it is gone).
    int CallsFromOneRaise() {
        // The Ref is tested before and after the raise, because a row may destroy the hearer
        // during Invoke.
        const int before = hearer ? hearer->calls : 0;
        relay.Invoke(1);
        return hearer ? hearer->calls - before : 0;
    }
};

struct Row {
    const char* name;
    std::function<void(Fixture&)> setUp;
    int callsPerRaise;
};

class ListenWhileEnabledTest : public ::testing::TestWithParam<Row> {};

TEST_P(ListenWhileEnabledTest, CallsPerRaise) {
    Fixture f;
    GetParam().setUp(f);
    EXPECT_EQ(f.CallsFromOneRaise(), GetParam().callsPerRaise);
    // The same on the next raise: nothing in the pass above was left half done.
    EXPECT_EQ(f.CallsFromOneRaise(), GetParam().callsPerRaise);
    // The 1 is the fixture's own listener. Enabled gives 1 + 1 = 2, so a second registration from
    // OnEnable, or a listener left by a disabled hearer, would show up in this count.
    EXPECT_EQ(f.relay.Count(), 1 + GetParam().callsPerRaise);
}

INSTANTIATE_TEST_SUITE_P(Table, ListenWhileEnabledTest,
                         ::testing::Values(Row{"Enabled", [](Fixture&) {}, 1},
                                           Row{"Disabled", [](Fixture& f) { f.hearer->SetEnabled(false); }, 0},
                                           Row{"ObjectDeactivated", [](Fixture& f) { f.obj->SetActive(false); }, 0},
                                           Row{"ReEnabled",
                                               [](Fixture& f) {
                                                   f.hearer->SetEnabled(false);
                                                   f.hearer->SetEnabled(true);
                                               },
                                               1},
                                           Row{"ReActivatedTwice",
                                               [](Fixture& f) {
                                                   for (int i = 0; i < 2; ++i) {
                                                       f.obj->SetActive(false);
                                                       f.obj->SetActive(true);
                                                   }
                                               },
                                               1},
                                           Row{"Destroyed",
                                               [](Fixture& f) {
                                                   // Destroy takes effect at the end of a frame, so a
                                                   // step has to pass before the raise.
                                                   Destroy(f.obj);
                                                   f.world.Step();
                                               },
                                               0},
                                           Row{"ComponentDestroyed",
                                               [](Fixture& f) {
                                                   Destroy(f.hearer.Get());
                                                   f.world.Step();
                                               },
                                               0},
                                           Row{"DestroyedDuringTheDispatch",
                                               [](Fixture& f) {
                                                   // Runs in both raises. The first destroys the hearer
                                                   // before its turn in the same pass; the second finds
                                                   // the Ref empty and does nothing. obj still holds
                                                   // the old address then, so it is the hearer test
                                                   // that prevents a second destroy.
                                                   f.earlier = [&f] {
                                                       if (f.obj && f.hearer) DestroyImmediate(f.obj);
                                                   };
                                               },
                                               0},
                                           Row{"DisabledDuringTheDispatch",
                                               [](Fixture& f) {
                                                   f.earlier = [&f] {
                                                       if (f.hearer) f.hearer->SetEnabled(false);
                                                   };
                                               },
                                               0}),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

TEST(ListenWhileEnabledLifetimeTest, ARelayThatDiesFirstIsNotReachedAgain) {
    test::TestWorld world;
    SceneObject* obj = CreateObject("hearer");
    obj->SetActive(false);
    Hearer* h = obj->AddComponent<Hearer>();
    {
        Relay<int> shortLived;
        h->relay = &shortLived;
        obj->SetActive(true);
        shortLived.Invoke(1);
        EXPECT_EQ(h->calls, 1);
        // OnEnable runs again when the object is reactivated below. With this pointer still set,
        // the hearer itself would hand the dead relay to ListenWhileEnabled, and the test would no
        // longer be about the old registration.
        h->relay = nullptr;
    }
    // Disable, enable and destroy must not touch the dead relay (the sanitizer build checks).
    obj->SetActive(false);
    obj->SetActive(true);
    DestroyImmediate(obj);
}

TEST(ListenWhileEnabledLifetimeTest, ReEnabledInsideTheDispatchIsFirstCalledByTheNextRaise) {
    test::TestWorld world;
    Relay<int> relay;
    SceneObject* obj = CreateObject("hearer");
    obj->SetActive(false);
    Hearer* h = obj->AddComponent<Hearer>();
    h->relay = &relay;
    obj->SetActive(true);
    int key = 0;
    bool flip = true;
    // Runs after the hearer: the hearer's new listener is added behind the pass's snapshot.
    relay.Add(&key, [&](int) {
        if (!flip) return;
        flip = false;
        h->SetEnabled(false);
        h->SetEnabled(true);
    });
    // The hearer is called first, then the toggle replaces its listener. If the new one were
    // reached in the same pass, calls would be 2 already; it has to be 1 now and 2 after the next
    // raise.
    relay.Invoke(1);
    EXPECT_EQ(h->calls, 1);
    relay.Invoke(1);
    EXPECT_EQ(h->calls, 2);
}

}  // namespace
