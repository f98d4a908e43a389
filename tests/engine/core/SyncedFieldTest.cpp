#include "engine/core/SyncedField.h"

#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

namespace {

// Systems look for edits only when the count moved, so a write that changes nothing must not
// move it (or every frame's idle assignments would cost the full look again), and every write
// that changes the value must.
TEST(SyncedFieldTest, OnlyChangingWritesCount) {
    SyncedField<Vec3> size = Vec3(1, 1, 1);
    SyncedField<float> mass = 1.0f;
    const uint64_t start = FieldEdits::count;

    size = Vec3(1, 1, 1);
    mass = 1.0f;
    SyncedField<Vec3> copy = size;  // a new field, nothing mirrored yet
    EXPECT_EQ(FieldEdits::count, start);

    size = Vec3(1, 2, 1);
    EXPECT_EQ(FieldEdits::count, start + 1);
    copy = size;
    EXPECT_EQ(FieldEdits::count, start + 2);
    mass = mass * 2;
    EXPECT_EQ(FieldEdits::count, start + 3);

    EXPECT_TRUE(copy == Vec3(1, 2, 1));
    EXPECT_EQ(size->y, 2);
    EXPECT_EQ(mass, 2.0f);
}

}  // namespace
