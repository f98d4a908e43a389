/*
 * Keeps a list of target and widget pairs and redraws every pair in late update. AddTarget spawns
 * a widget from the pool of the target's template, and RemoveTarget parks it there again. OnStart
 * reads the screen size and canvas scale, from which CalculateScreenBound derives the padded
 * rectangle used for the arrows. DrawIndicators projects each target with the main camera, chooses
 * between on-screen and arrow placement, then sets icon, scale and alpha.
 */
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"

#include <algorithm>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "Scripts/UI/Indicators/TargetIndicatorUtils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Screen.h"

// Makes the pool on first use, keyed by the template's object. A target must therefore keep the
// same indicatorTemplate while its widget is out, or RemoveTarget would park the copy in another
// pool.
engine::ObjectPool* TargetIndicatorManager::PoolFor(const Indicator* prototype) {
    auto& pool = _pools[&prototype->Object()];
    if (!pool) pool = std::make_unique<engine::ObjectPool>(&prototype->Object());
    return pool.get();
}

Indicator* TargetIndicatorManager::AddTarget(IndicatorTarget* target) {
    if (!target) return nullptr;
    // Adding a target twice returns the widget it already has, so each target holds one entry.
    for (auto& [t, widget] : _targetIndicatorMap) {
        if (t.Get() == target) return widget.Get();
    }
    if (!target->indicatorTemplate) return nullptr;
    engine::SceneObject* copy =
        PoolFor(target->indicatorTemplate.Get())->Spawn(engine::Vec3(0), engine::IdentityQuat(), true);
    if (!copy) return nullptr;
    copy->GetTransform().SetParent(&GetTransform(), false);
    auto* widget = copy->GetComponent<Indicator>();
    if (!widget) return nullptr;
    widget->AssignTarget(target);
    _targetIndicatorMap.emplace_back(target, widget);
    return widget;
}

void TargetIndicatorManager::RemoveTarget(IndicatorTarget* target) {
    auto it = std::find_if(_targetIndicatorMap.begin(), _targetIndicatorMap.end(),
                           [target](const auto& entry) { return entry.first.Get() == target; });
    if (it == _targetIndicatorMap.end()) return;
    if (Indicator* widget = it->second.Get()) {
        // The order matters: SetActive(false) switches off the target's outline through the link
        // that AssignTarget(nullptr) then cuts.
        widget->SetActive(false);
        widget->AssignTarget(nullptr);
        if (target && target->indicatorTemplate) PoolFor(target->indicatorTemplate.Get())->Park(&widget->Object());
    }
    _targetIndicatorMap.erase(it);
}

void TargetIndicatorManager::SetTopPadding(float value) {
    topPadding = value;
    CalculateScreenBound();
}
void TargetIndicatorManager::SetBottomPadding(float value) {
    bottomPadding = value;
    CalculateScreenBound();
}
void TargetIndicatorManager::SetLeftPadding(float value) {
    leftPadding = value;
    CalculateScreenBound();
}
void TargetIndicatorManager::SetRightPadding(float value) {
    rightPadding = value;
    CalculateScreenBound();
}

// Uneven paddings move the centre as well as shrink the rectangle. With width 1000, factor 2, left
// 100 and right 50, the offset is 50 and the half-width 350, so the rectangle runs from 200 to
// 900. Must run again whenever a padding, the screen size or the factor changes.
void TargetIndicatorManager::CalculateScreenBound() {
    const float f = _offsetFactor;
    _screenCenterOffset = engine::Vec3(f * (leftPadding - rightPadding) / 2, f * (bottomPadding - topPadding) / 2, 0);
    _screenBound = engine::Vec3(_screenWidth / 2 - f * (leftPadding + rightPadding) / 2,
                                _screenHeight / 2 - f * (topPadding + bottomPadding) / 2, 0);
}

// Linear between the two distances and clamped outside them. With minScale 0.5, distances 30 and
// 5, and d = 17.5, t is 12.5 / 25 = 0.5 and the scale 0.75. Equal distances would divide by zero,
// so they give full scale.
float TargetIndicatorManager::ScaleAt(float d) const {
    const float span = minScaleDistance - maxScaleDistance;
    const float t = span == 0 ? 1.0f : std::clamp((minScaleDistance - d) / span, 0.0f, 1.0f);
    return minScale + (1 - minScale) * t;
}

bool TargetIndicatorManager::IsVisibleOnScreen(const engine::Vec3& p, bool needOffscreenIndicator) const {
    // A factor of 0 drops the paddings, so the whole screen counts. Otherwise the limits match the
    // arrow rectangle, and a target crossing a side meets its arrow there.
    const float f = needOffscreenIndicator ? _offsetFactor : 0.0f;
    const float left = f * leftPadding, bottom = f * bottomPadding;
    const float right = _screenWidth - f * rightPadding, top = _screenHeight - f * topPadding;
    return p.x > left && p.x < right && p.y > bottom && p.y < top && p.z > 0;
}

void TargetIndicatorManager::DrawIndicators() {
    if (!_mainCam) return;
    const engine::Vec3 camPos = _mainCam->GetTransform().Position();
    for (auto& [targetRef, widgetRef] : _targetIndicatorMap) {
        IndicatorTarget* target = targetRef.Get();
        Indicator* widget = widgetRef.Get();
        // Entries with an empty reference are skipped and stay in the list, since erasing here
        // would upset the running loop.
        if (!target || !widget) continue;
        const engine::Vec3 targetPos = target->GetTransform().Position();
        engine::Vec3 p = _mainCam->WorldToScreenPoint(targetPos);
        const bool visible = IsVisibleOnScreen(p, target->NeedOffscreenIndicator);
        float angle = 0;
        if (!visible) {
            // p is both input and output. This works because the function copies the screen point
            // before it writes the position.
            TargetIndicatorUtils::GetArrowIndicatorPositionAndAngle(p, BoundCenter(), _screenBound, p, angle);
        }
        widget->UpdatePositionAndRotation(p, engine::Vec3(0, 0, angle * kRadToDeg), visible);
        const engine::Vec3 toTarget = targetPos - camPos;
        const float d = glm::length(toTarget);
        bool faded = false;
        // The check on d avoids dividing by zero when the camera sits on the target. The ray ends
        // at distance d, so obstacles behind the target do not fade it.
        if (d > 0 && obstacleLayerMask != 0) {
            faded = engine::Physics::Raycast(camPos, toTarget / d, d, obstacleLayerMask).has_value();
        }
        // Read every frame, so a changed step config shows its icon without another call.
        widget->SetIcon(target->IconName());
        widget->UpdateScale(ScaleAt(d));
        // An off-screen target without an edge arrow gets alpha 0 but keeps its widget.
        widget->UpdateVisibility(visible || target->NeedOffscreenIndicator, faded);
    }
}

void TargetIndicatorManager::ReloadCamera() { _mainCam = engine::Camera::Main(); }

// `target` is written only on success, so callers must check the result before using it.
bool TargetIndicatorManager::TryGetTarget(const Indicator* indicator, IndicatorTarget*& target) const {
    for (const auto& [t, widget] : _targetIndicatorMap) {
        if (widget.Get() == indicator && t) {
            target = t.Get();
            return true;
        }
    }
    return false;
}

bool TargetIndicatorManager::TryGetFirstIndicator(Indicator*& indicator) const {
    if (_targetIndicatorMap.empty()) return false;
    indicator = _targetIndicatorMap.front().second.Get();
    return indicator != nullptr;
}

void TargetIndicatorManager::OnStart() {
    _screenWidth = static_cast<float>(engine::Screen::Width());
    _screenHeight = static_cast<float>(engine::Screen::Height());
    _screenCenter = engine::Vec3(_screenWidth / 2, _screenHeight / 2, 0);
    _offsetFactor = 1;
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->rootCanvasScaler) {
        const float scale = Utils::GetCanvasScaleFactor(gui->rootCanvasScaler.Get());
        // Converts canvas units to pixels: a scale of 0.5 gives factor 2, so a padding of 100
        // takes 200 pixels. A scale of 0 or less keeps factor 1.
        if (scale > 0) _offsetFactor = 1 / scale;
    }
    // Needs the screen size and the factor set above.
    CalculateScreenBound();
    // A scene started after its load finished would otherwise wait for the next load.
    ReloadCamera();
    if (EventGlobalManager* events = EventGlobalManager::Instance()) {
        ListenWhileEnabled(events->OnFinishLoadScene, &TargetIndicatorManager::ReloadCamera);
    }
}

void TargetIndicatorManager::OnLateUpdate() { DrawIndicators(); }

void TargetIndicatorManager::OnDestroy() {
    // Releases the parked copies; widgets in use were parented to this transform in AddTarget.
    for (auto& [t, pool] : _pools) pool->DestroyParked();
}

void TargetIndicatorManager::Describe(engine::Fields<TargetIndicatorManager>& f) {
    f("MainCanvasGroup", &TargetIndicatorManager::MainCanvasGroup)(
        "obstacleLayerMask", &TargetIndicatorManager::obstacleLayerMask)("minScale", &TargetIndicatorManager::minScale);
    f("minScaleDistance", &TargetIndicatorManager::minScaleDistance)("maxScaleDistance",
                                                                     &TargetIndicatorManager::maxScaleDistance);
    f("topPadding", &TargetIndicatorManager::topPadding)("bottomPadding", &TargetIndicatorManager::bottomPadding)(
        "leftPadding", &TargetIndicatorManager::leftPadding)("rightPadding", &TargetIndicatorManager::rightPadding);
}

ENGINE_REGISTER(TargetIndicatorManager);
