#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Camera;
}

// The keys the player holds, shown for a moment when one is found: the new key flies from where
// it was picked up into its slot, then the row fades away.
class KeyStatus : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiGroup> canvasGroup;
    // One icon per key that can be held, in slot order.
    std::vector<engine::Ref<engine::UiRect>> keys;

    void OnEnable() override;
    void OnDisable() override;
    // A key was found at `worldPos`.
    void HandleCollectKey(engine::Vec3 worldPos);

    static void Describe(engine::Fields<KeyStatus>& f);

private:
    engine::Camera* _mainCam = nullptr;
    engine::Sequence _keyFly;
    engine::Tween _fadeIn;
};
