#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "engine/content/SceneEvent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"

// Reports the objects inside a box every frame, at once or after they stayed a while.
class BoxScanner : public engine::Component {
public:
    static constexpr int HitCapacity = 6;

    struct TargetScanData {
        float triggerTimer = 0;
        bool triggered = false;
    };

    engine::Ref<engine::BoxCollider> boxCollider;
    uint32_t targetLayer = 0;
    // Raise for every object found, without waiting triggerTime.
    bool instantTrigger = true;
    float triggerTime = 0;
    engine::SceneEvent<engine::SceneObject*> onTrigger;

    void OnUpdate() override;
    static void Describe(engine::Fields<BoxScanner>& f);

private:
    struct Tracked {
        engine::Ref<engine::SceneObject> object;
        TargetScanData data;
    };
    void Found(engine::SceneObject& obj);

    // By object id; holds only what was found in the last scanned frame.
    std::unordered_map<uint64_t, Tracked> _scanDataMap = std::unordered_map<uint64_t, Tracked>(HitCapacity);
    // Shared by every scanner, so a scan allocates nothing; the game logic runs on one thread.
    static inline std::array<engine::Collider*, HitCapacity> CachedColliders{};
    static inline std::unordered_set<uint64_t> CachedScannedInFrame = std::unordered_set<uint64_t>(HitCapacity);
};
