#pragma once
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/UI/Indicators/Indicator.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/runtime/ObjectPool.h"
#include "engine/ui/UiGroup.h"

class IndicatorTarget;

// The scene's world-indicator layer: gives every switched-on target a pooled widget and, each
// frame after the other updates, places it over the target or as an edge arrow inside the
// padded screen rectangle, shrunk with distance and dimmed when something stands in between.
class TargetIndicatorManager : public QLSingletonDestroy<TargetIndicatorManager> {
public:
    static constexpr float kRadToDeg = 57.29578f;

    engine::Ref<engine::UiGroup> MainCanvasGroup;
    // Layers that dim an indicator when they lie between the camera and the target.
    uint32_t obstacleLayerMask = 0;
    float minScale = 0.5f;
    // The scale is minScale at minScaleDistance and 1 at maxScaleDistance and nearer.
    float minScaleDistance = 30;
    float maxScaleDistance = 5;
    // Screen margins kept free, in canvas units.
    float topPadding = 0;
    float bottomPadding = 0;
    float leftPadding = 0;
    float rightPadding = 0;

    Indicator* AddTarget(IndicatorTarget* target);
    void RemoveTarget(IndicatorTarget* target);
    void SetTopPadding(float value);
    void SetBottomPadding(float value);
    void SetLeftPadding(float value);
    void SetRightPadding(float value);
    void CalculateScreenBound();
    void DrawIndicators();
    // Takes the world camera again (after every scene load); nothing is drawn without one.
    void ReloadCamera();
    bool TryGetTarget(const Indicator* indicator, IndicatorTarget*& target) const;
    bool TryGetFirstIndicator(Indicator*& indicator) const;

    // The scale of a widget whose target is d away from the camera.
    float ScaleAt(float d) const;
    // Strictly inside the on-screen rectangle (padded when the target keeps an edge arrow) and
    // in front of the camera.
    bool IsVisibleOnScreen(const engine::Vec3& screenPos, bool needOffscreenIndicator) const;
    // Centre and half-extents of the padded arrow rectangle, in pixels.
    engine::Vec3 BoundCenter() const { return _screenCenter + _screenCenterOffset; }
    engine::Vec3 ScreenBound() const { return _screenBound; }
    engine::Camera* MainCam() const { return _mainCam.Get(); }
    int Count() const { return static_cast<int>(_targetIndicatorMap.size()); }

    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<TargetIndicatorManager>& f);

private:
    engine::ObjectPool* PoolFor(const Indicator* prototype);

    // Insertion order, so "the first" target or widget is the one switched on first.
    std::vector<std::pair<engine::Ref<IndicatorTarget>, engine::Ref<Indicator>>> _targetIndicatorMap;
    std::map<const engine::SceneObject*, std::unique_ptr<engine::ObjectPool>> _pools;
    engine::Ref<engine::Camera> _mainCam;
    float _screenWidth = 0;
    float _screenHeight = 0;
    float _offsetFactor = 1;
    engine::Vec3 _screenCenter{0};
    engine::Vec3 _screenCenterOffset{0};
    engine::Vec3 _screenBound{0};
};
