#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/CharacterId.h"
#include "engine/core/Math.h"
#include "engine/ui/UiTexture.h"

// Drives the previews in content/scenes/PreviewDemo.json: one family member on the character
// stand and one object on the item stage, each drawn by its own camera into the picture shown.
class PreviewShowcase : public QLMonoBehaviour {
public:
    CharacterId characterId = CharacterId::Father;
    engine::Ref<engine::UiTexture> characterImage;
    engine::Ref<engine::SceneObject> item;
    engine::Vec3 itemEulerAngles{0, 0, 0};
    engine::Ref<engine::UiTexture> itemImage;

    // In the first frame, once every stage has started (and emptied itself).
    void OnUpdate() override;
    static void Describe(engine::Fields<PreviewShowcase>& f);

private:
    bool _started = false;
};
