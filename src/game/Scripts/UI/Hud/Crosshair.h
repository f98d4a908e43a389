#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/InteractEnums.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/ui/UiImage.h"

// The centre crosshair: tinted by the kind of highlight under it, swapped for the aiming mark
// while the carried item aims.
class Crosshair : public QLMonoBehaviour {
public:
    SerializedDictionary<HighlightInteract, engine::Color> colorMap;
    engine::Ref<engine::UiImage> image;
    engine::SceneObject* targeting = nullptr;

    void Init(HighlightInteract highlightType, bool isTargeting);

    static void Describe(engine::Fields<Crosshair>& f);
};
