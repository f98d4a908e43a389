#pragma once
#include <cstdint>
#include <map>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

class MinimapIcon;
class MinimapWorldObject;

// The HUD's top-down map. Each shown world object has a pooled icon on the map picture, placed
// every frame by a fixed linear mapping of the world's X and Z onto the picture (its corners are
// the world points minWorldPos and maxWorldPos). The picture is moved so the followed object's
// icon sits at the map's centre and turned so that object faces up.
class MinimapController : public SingletonDestroy<MinimapController> {
public:
    engine::Ref<engine::UiRect> contentRectTrans;
    engine::Vec2 minWorldPos{-10, -10};
    engine::Vec2 maxWorldPos{10, 10};

    void AddWorldObject(MinimapWorldObject* obj);
    void RemoveWorldObject(MinimapWorldObject* obj);
    // The map position (from the picture's centre) of a world point; its height is ignored.
    engine::Vec2 WorldPosToMapPos(const engine::Vec3& worldPos) const;
    // Fixes the mapping for the picture's size and corners now.
    void CalculateTransformationMatrix();
    void UpdateIcons();
    void CenterMapOnPlayer();

    MinimapIcon* IconOf(const MinimapWorldObject* obj) const;
    MinimapIcon* FollowIcon() const { return _followIcon.Get(); }
    int IconCount() const { return static_cast<int>(_objectIconMap.size()); }

    void OnStart() override;
    void OnLateUpdate() override;
    static void Describe(engine::Fields<MinimapController>& f);

private:
    struct Shown {
        engine::Ref<MinimapWorldObject> object;
        engine::Ref<MinimapIcon> icon;
    };

    engine::Mat4 _worldToMapMatrix{1.0f};
    // By the world object's id.
    std::map<uint64_t, Shown> _objectIconMap;
    engine::Ref<MinimapIcon> _followIcon;
    const engine::Vec2 _halfVector{0.5f, 0.5f};
};
