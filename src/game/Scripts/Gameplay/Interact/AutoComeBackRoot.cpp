/*
 * Moves an item back to its home pose, on request or from a per-frame check. OnStart records the
 * camera, the assigned home and the starting pose; returns and home queries then use the assigned
 * home first and the starting pose second. EnableComeBackFlag arms the check after a delay, and
 * ComeBackRoot moves the item, disarms and raises onComeback.
 */
#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Fields.h"

namespace {
constexpr float kArmDelay = 1;
constexpr float kHideDuration = 5;
}  // namespace

void AutoComeBackRoot::OnCreate() {
    if (!context) context = &Object();
}

void AutoComeBackRoot::OnStart() {
    _camera = engine::Camera::Main();
    if (assignRootInEditor) _root = root;
    if (engine::SceneObject* item = context.Get()) {
        const engine::Transform& t = item->GetTransform();
        engine::Transform* parent = t.Parent();
        // Stored relative to the parent, so the recorded home follows the parent if that moves;
        // without a parent these are world values.
        _startPose = StartPose{parent ? &parent->Object() : nullptr, t.LocalPosition(), t.LocalRotation()};
    }
}

void AutoComeBackRoot::ComeBackRoot() {
    if (engine::SceneObject* item = context.Get()) {
        engine::Transform& t = item->GetTransform();
        if (engine::SceneObject* home = _root.Get()) {
            t.SetParent(&home->GetTransform(), true);
            t.SetLocalPositionAndRotation({0, 0, 0}, engine::IdentityQuat());
        } else if (_startPose) {
            // With no home assigned the item goes back where it started, not to the world origin,
            // which may lie under the floor or outside the house.
            engine::SceneObject* parent = _startPose->parent.Get();
            t.SetParent(parent ? &parent->GetTransform() : nullptr, true);
            t.SetLocalPositionAndRotation(_startPose->localPosition, _startPose->localRotation);
        }
    }
    // Left armed, OnUpdate could send the item home again each frame while its conditions hold.
    // The flag drops before the event, so listeners already see it off, and both steps run even
    // when the item is gone.
    _comeBackFlag = false;
    onComeback.Invoke();
}

void AutoComeBackRoot::ComeBackRootWithDelayShow() {
    ComeBackRoot();
    if (HouseManager* house = HouseManager::Instance()) house->TemporaryHideItem(context.Get(), kHideDuration);
}

void AutoComeBackRoot::EnableComeBackFlag() {
    // Each call starts its own delay, so finished handles are removed here to keep the list from
    // growing.
    std::erase_if(_pendingFlags, [](const engine::RoutineHandle& h) { return !engine::IsRoutineRunning(h); });
    _pendingFlags.push_back(engine::Delay(this, kArmDelay, [this] { _comeBackFlag = true; }));
}

void AutoComeBackRoot::DisableComeBackFlag() {
    // Clearing the flag alone would let a delay that is still waiting switch it on afterwards.
    for (const engine::RoutineHandle& h : _pendingFlags) engine::StopRoutine(h);
    _pendingFlags.clear();
    _comeBackFlag = false;
}

bool AutoComeBackRoot::IsOnScreen(const engine::Vec3& position) const {
    const engine::Camera* camera = _camera.Get();
    if (!camera) return false;
    const engine::Vec3 v = camera->WorldToViewportPoint(position);
    // The view spans 0 to 1 on both axes, so x = 1.2 lies outside it. A point behind the camera
    // can project into that range too, hence the test on z.
    return v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

bool AutoComeBackRoot::TryGetHomePose(engine::Vec3& position, engine::Quat& rotation) const {
    if (const engine::SceneObject* home = _root.Get()) {
        position = home->GetTransform().Position();
        rotation = home->GetTransform().Rotation();
        return true;
    }
    if (!_startPose) return false;
    const engine::SceneObject* parent = _startPose->parent.Get();
    position = parent ? parent->GetTransform().TransformPoint(_startPose->localPosition) : _startPose->localPosition;
    rotation = parent ? parent->GetTransform().Rotation() * _startPose->localRotation : _startPose->localRotation;
    return true;
}

std::optional<engine::Vec3> AutoComeBackRoot::HomePosition() const {
    if (const engine::SceneObject* home = _root.Get()) return home->GetTransform().Position();
    if (!_startPose) return std::nullopt;
    // The spot it started at, where a return without a home puts it.
    const engine::SceneObject* parent = _startPose->parent.Get();
    return parent ? parent->GetTransform().TransformPoint(_startPose->localPosition) : _startPose->localPosition;
}

void AutoComeBackRoot::OnUpdate() {
    if (!_comeBackFlag) return;
    engine::SceneObject* item = context.Get();
    engine::Camera* camera = _camera.Get();
    if (!item || !camera) return;
    const engine::Vec3 itemPosition = item->GetTransform().Position();
    if (IsOnScreen(itemPosition)) return;
    // A home in view holds the item back, since its sudden arrival there would be seen.
    if (const std::optional<engine::Vec3> home = HomePosition(); home && IsOnScreen(*home)) return;
    const engine::Vec3 fromCamera = itemPosition - camera->GetTransform().Position();
    // Height is left out: a camera at (0, 2, 0) and an item at (3, 0, 4) are 5 apart, which does
    // not exceed the default 5, so the item stays; at (3, 0, 5) they are about 5.8 apart and it
    // returns.
    if (glm::length(engine::Vec2(fromCamera.x, fromCamera.z)) > maxDistance) ComeBackRoot();
}

void AutoComeBackRoot::Describe(engine::Fields<AutoComeBackRoot>& f) {
    f("assignRootInEditor", &AutoComeBackRoot::assignRootInEditor)("root", &AutoComeBackRoot::root);
    f("maxDistance", &AutoComeBackRoot::maxDistance)("context", &AutoComeBackRoot::context);
    f("onComeback", &AutoComeBackRoot::onComeback);
    f.Method("ComeBackRoot", &AutoComeBackRoot::ComeBackRoot);
    f.Method("ComeBackRootWithDelayShow", &AutoComeBackRoot::ComeBackRootWithDelayShow);
    f.Method("EnableComeBackFlag", &AutoComeBackRoot::EnableComeBackFlag);
    f.Method("DisableComeBackFlag", &AutoComeBackRoot::DisableComeBackFlag);
}

ENGINE_REGISTER(AutoComeBackRoot);
