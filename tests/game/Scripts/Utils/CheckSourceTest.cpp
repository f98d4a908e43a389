/*
 * Checks a list of conditions that holds only if all of them do. Conditions are added as an object
 * with one of its methods, or as a key with a lambda, and the same pair later removes them.
 */
#include <gtest/gtest.h>

#include "Scripts/Utils/CheckSource.h"

namespace {

struct Gate {
    bool open = true;
    // Counts the calls, which shows whether a condition was evaluated at all.
    int asked = 0;
    bool IsOpen() {
        ++asked;
        return open;
    }
    bool Allows(int n) const { return n < 3; }
};

TEST(CheckSourceTest, AnEmptySourceHolds) {
    CheckSource<> source;
    EXPECT_TRUE(source.Check());
}

TEST(CheckSourceTest, StopsAtTheFirstFalseCondition) {
    Gate a, b;
    a.open = false;
    CheckSource<> source;
    source.Add(&a, &Gate::IsOpen);
    source.Add(&b, &Gate::IsOpen);
    EXPECT_FALSE(source.Check());
    EXPECT_EQ(a.asked, 1);
    EXPECT_EQ(b.asked, 0);
    a.open = true;
    EXPECT_TRUE(source.Check());
    EXPECT_EQ(b.asked, 1);
}

TEST(CheckSourceTest, TheSameConditionIsKeptOnce) {
    Gate a, other;
    CheckSource<> source;
    source.Add(&a, &Gate::IsOpen);
    source.Add(&a, &Gate::IsOpen);
    source.Add(&other, &Gate::IsOpen);  // the same method of another object is another condition
    EXPECT_EQ(source.Count(), 2);
    source.Remove(&a, &Gate::IsOpen);
    EXPECT_EQ(source.Count(), 1);
    source.Remove(&other, &Gate::IsOpen);
    EXPECT_EQ(source.Count(), 0);
    EXPECT_TRUE(source.Check());
}

TEST(CheckSourceTest, PassesItsArguments) {
    Gate gate;
    CheckSource<int> source;
    source.Add(&gate, &Gate::Allows);
    int key = 0;
    // A lambda has no object to be known by, so the address of key identifies it for Remove.
    source.Add(&key, [](int n) { return n > 0; });
    EXPECT_TRUE(source.Check(2));
    EXPECT_FALSE(source.Check(3));
    // 0 passes Allows and fails only the lambda, so removing the lambda makes the same call hold.
    EXPECT_FALSE(source.Check(0));
    source.Remove(&key);
    EXPECT_TRUE(source.Check(0));
}

}  // namespace
