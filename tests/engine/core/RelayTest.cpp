#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Relay.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class Listener : public Component {
public:
    std::vector<int> got;
    void OnValue(int v) { got.push_back(v); }
    void Other(int v) { got.push_back(-v); }
};

class RelayTest : public ::testing::Test {
protected:
    test::TestWorld world;
};

TEST_F(RelayTest, CallbackAddedTwiceIsCalledOnceAndRemovedByTheSameCallback) {
    auto* l = CreateObject("l")->AddComponent<Listener>();
    Relay<int> relay;
    relay.Add(l, &Listener::OnValue);
    relay.Add(l, &Listener::OnValue);
    relay.Add(l, &Listener::Other);
    relay.Invoke(3);
    EXPECT_EQ(l->got, (std::vector<int>{3, -3}));
    relay.Remove(l, &Listener::OnValue);
    relay.Invoke(4);
    EXPECT_EQ(l->got, (std::vector<int>{3, -3, -4}));
}

TEST_F(RelayTest, AddOnceRunsOnce) {
    Relay<> relay;
    int calls = 0;
    relay.AddOnce(this, [&] { ++calls; });
    relay.Invoke();
    relay.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(relay.Count(), 0);
}

TEST_F(RelayTest, ListenersRemovedOrAddedDuringDispatchDoNotBreakThePass) {
    Relay<> relay;
    std::vector<std::string> order;
    int keyA, keyB, keyC, keyD;
    relay.Add(&keyA, [&] {
        order.push_back("A");
        relay.Remove(&keyB);                              // not yet called: skipped in this pass
        relay.Add(&keyD, [&] { order.push_back("D"); });  // waits for the next pass
    });
    relay.Add(&keyB, [&] { order.push_back("B"); });
    relay.Add(&keyC, [&] {
        order.push_back("C");
        relay.Remove(&keyC);  // removing itself
    });
    relay.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "C"}));
    order.clear();
    relay.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "D"}));
}

TEST_F(RelayTest, ListenerWhoseOwnerWasDestroyedIsNeverCalled) {
    SceneObject* obj = CreateObject("l");
    auto* l = obj->AddComponent<Listener>();
    Relay<int> relay;
    relay.Add(l, &Listener::OnValue);
    int lambdaCalls = 0;
    relay.Add(
        this, [&](int) { ++lambdaCalls; }, l);
    DestroyImmediate(obj);
    relay.Invoke(1);  // would touch freed memory if called
    EXPECT_EQ(lambdaCalls, 0);
    EXPECT_EQ(relay.Count(), 0);
}

TEST_F(RelayTest, NestedDispatchSeesEachListenerOncePerPass) {
    Relay<int> relay;
    std::vector<int> seen;
    int k;
    relay.Add(&k, [&](int depth) {
        seen.push_back(depth);
        if (depth == 0) relay.Invoke(1);
    });
    relay.Invoke(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST_F(RelayTest, AConnectionRemovesItsListenerWhenDestroyedAndMovesWithItsHolder) {
    auto* l = CreateObject("l")->AddComponent<Listener>();
    Relay<int> relay;
    Connection outer;
    {
        Connection c = relay.Connect(l, &Listener::OnValue);
        EXPECT_TRUE(c.Connected());
        // The same callback again is not a second listener and owns nothing.
        EXPECT_FALSE(relay.Connect(l, &Listener::OnValue).Connected());
        relay.Invoke(1);
        outer = std::move(c);
        EXPECT_FALSE(c.Connected());
    }
    relay.Invoke(2);  // the moved-from connection's end removed nothing
    EXPECT_EQ(l->got, (std::vector<int>{1, 2}));
    outer = Connection();
    relay.Invoke(3);
    EXPECT_EQ(l->got, (std::vector<int>{1, 2}));
    EXPECT_EQ(relay.Count(), 0);
}

TEST_F(RelayTest, AConnectionMayOutliveItsRelay) {
    Connection c;
    {
        Relay<> relay;
        c = relay.Connect(this, [] {});
        EXPECT_TRUE(c.Connected());
    }
    EXPECT_FALSE(c.Connected());
    c.Disconnect();  // touches no freed relay (the sanitizer build checks)
}

TEST_F(RelayTest, AConnectionEndedInsideADispatchIsNotCalledAgainAndOneMadeThereWaitsForTheNextRaise) {
    Relay<> relay;
    std::vector<std::string> order;
    Connection b, late;
    int keyA, keyB, keyLate;
    relay.Add(&keyA, [&] {
        order.push_back("A");
        b = Connection();  // B has not run in this pass: it must not
        if (!late) late = relay.Connect(&keyLate, [&] { order.push_back("late"); });
    });
    b = relay.Connect(&keyB, [&] { order.push_back("B"); });
    relay.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"A"}));
    order.clear();
    relay.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"A", "late"}));
}

TEST_F(RelayTest, AConnectionEndsWithItsListenerWhicheverWayItGoes) {
    Relay<> relay;
    int key;
    Connection c = relay.Connect(&key, [] {});
    relay.Remove(&key);
    EXPECT_FALSE(c.Connected());
    Connection d = relay.Connect(&key, [] {});
    relay.Clear();
    EXPECT_FALSE(d.Connected());
}

// A once-connection runs its listener at the first raise only and reads as ended after it; ended
// before any raise (a situation that timed out), its listener never runs.
TEST_F(RelayTest, AOnceConnectionRunsAtTheFirstRaiseOnlyOrNeverWhenEndedFirst) {
    auto* l = CreateObject("l")->AddComponent<Listener>();
    Relay<int> relay;
    Connection once = relay.ConnectOnce(l, &Listener::OnValue);
    EXPECT_TRUE(once.Connected());
    relay.Invoke(1);
    relay.Invoke(2);
    EXPECT_EQ(l->got, (std::vector<int>{1}));
    EXPECT_FALSE(once.Connected());

    int calls = 0, key;
    once = relay.ConnectOnce(&key, [&](int) { ++calls; });
    EXPECT_TRUE(once.Connected());
    once.Disconnect();
    relay.Invoke(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(relay.Count(), 0);

    // Held past its run, the connection's end removes nothing that came after under the same key.
    once = relay.ConnectOnce(l, &Listener::OnValue);
    relay.Invoke(4);
    relay.Add(l, &Listener::OnValue);
    once = Connection();
    relay.Invoke(5);
    EXPECT_EQ(l->got, (std::vector<int>{1, 4, 5}));
}

}  // namespace
