/*
 * Adds the two content settings to the fields inherited from BasePickableItem.
 */
#include "Scripts/Utils/Helper/TestObject.h"

#include "engine/content/Fields.h"

void TestObject::Describe(engine::Fields<TestObject>& f) {
    f.Inherit<BasePickableItem>();
    f("carryType", &TestObject::carryType)("_canThrow", &TestObject::_canThrow);
}

ENGINE_REGISTER(TestObject);
