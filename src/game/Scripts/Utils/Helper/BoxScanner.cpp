/*
 * Overlaps a turned box with the physics world each frame and hands every hit to Found, which
 * raises onTrigger at once or adds up the time the object has stayed. The ids seen are gathered in
 * a shared set that is emptied after each scan.
 */
#include "Scripts/Utils/Helper/BoxScanner.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

void BoxScanner::OnUpdate() {
    engine::BoxCollider* box = boxCollider.Get();
    if (!box) return;
    const engine::Transform& t = box->GetTransform();
    // The collider's centre offset turns and scales with its object.
    const engine::Vec3 centre = t.TransformPoint(box->center);
    // The box size is a full edge and the overlap takes half of it: a size of 2 under a scale of 3
    // gives a half extent of 3.
    const engine::Vec3 halfExtents = box->size.Get() * 0.5f * t.LossyScale();
    const int count = engine::Physics::OverlapBox(centre, halfExtents, CachedColliders, t.Rotation(), targetLayer);
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& obj = CachedColliders[static_cast<size_t>(i)]->Object();
        CachedScannedInFrame.insert(obj.Id());
        Found(obj);
    }
    // An object missed in a single scan loses its entry, so its wait starts from 0 when it comes
    // back.
    std::erase_if(_scanDataMap, [](const auto& kv) { return !CachedScannedInFrame.contains(kv.first); });
    CachedScannedInFrame.clear();
}

void BoxScanner::Found(engine::SceneObject& obj) {
    if (instantTrigger) {
        onTrigger.Invoke(&obj);
        return;
    }
    // The first sighting only creates the entry, with no time added. With triggerTime = 0.5 and
    // frames of 0.25 s the timer reads 0, 0.25, 0.5, so the third frame triggers.
    auto [it, created] = _scanDataMap.try_emplace(obj.Id());
    Tracked& tracked = it->second;
    if (created) {
        tracked.object = &obj;
    } else {
        tracked.data.triggerTimer += engine::Time::DeltaTime();
    }
    // Once reached, this holds in each further frame, so the event repeats until the object
    // leaves.
    if (tracked.data.triggerTimer >= triggerTime) {
        tracked.data.triggered = true;
        onTrigger.Invoke(&obj);
    }
}

void BoxScanner::Describe(engine::Fields<BoxScanner>& f) {
    f("boxCollider", &BoxScanner::boxCollider)("targetLayer", &BoxScanner::targetLayer);
    f("instantTrigger", &BoxScanner::instantTrigger)("triggerTime", &BoxScanner::triggerTime);
    f("onTrigger", &BoxScanner::onTrigger);
}

ENGINE_REGISTER(BoxScanner);
