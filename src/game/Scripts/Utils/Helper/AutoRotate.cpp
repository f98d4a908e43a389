#include "Scripts/Utils/Helper/AutoRotate.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

void AutoRotate::OnUpdate() {
    _newValue += engine::Time::DeltaTime() * speed;
    engine::Vec3 euler = GetTransform().LocalEulerAngles();
    euler[static_cast<int>(axis)] = _newValue;
    GetTransform().SetLocalEulerAngles(euler);
}

void AutoRotate::Describe(engine::Fields<AutoRotate>& f) { f("axis", &AutoRotate::axis)("speed", &AutoRotate::speed); }

ENGINE_REGISTER(AutoRotate);
