#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Data/CharacterId.h"
#include "Scripts/Utils/SerializedDictionary.h"

namespace engine {
class RenderTarget;
}

// The ready-placed models of the family on the preview layer, one per character, and the points
// the preview camera looks at each from. The clothes popup turns it on for one character and off
// again.
class CharacterPreviewController : public QLSingletonDestroy<CharacterPreviewController> {
public:
    engine::Ref<engine::SceneObject> previewCamera;
    engine::Ref<engine::SceneObject> previewCharactersContainer;
    SerializedDictionary<CharacterId, engine::SceneObject*> previewCharacters;
    SerializedDictionary<CharacterId, engine::SceneObject*> previewCameraPoints;
    engine::Ref<engine::SceneObject> defaultCameraPoint;

    // On: the camera at the character's point (or the default one) and only its model shown, on
    // the preview layer. Off: camera and models hidden.
    void TogglePreview(bool isEnable, CharacterId characterId);
    // What the preview camera draws into, for the popup to show; null without one.
    engine::RenderTarget* PreviewTexture() const;

    static void Describe(engine::Fields<CharacterPreviewController>& f);
};
