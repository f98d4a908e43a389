#include "Scripts/Utils/Helper/AutoRotate.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

void AutoRotate::OnUpdate() {
    engine::Transform& transform = GetTransform();
    // The other two angles are the ones it started with. Read back every frame they would flip
    // as the angle passes ±90° about X (the same rotation has a second reading there), so they are
    // only read again when something else has turned the object.
    const engine::Quat now = transform.LocalRotation();
    if (!_keptRead || std::abs(glm::dot(now, _written)) < 0.99999f) {
        _kept = transform.LocalEulerAngles();
        _keptRead = true;
    }
    _newValue += engine::Time::DeltaTime() * speed;
    engine::Vec3 euler = _kept;
    euler[static_cast<int>(axis)] = _newValue;
    transform.SetLocalEulerAngles(euler);
    _written = transform.LocalRotation();
}

void AutoRotate::Describe(engine::Fields<AutoRotate>& f) { f("axis", &AutoRotate::axis)("speed", &AutoRotate::speed); }

ENGINE_REGISTER(AutoRotate);
