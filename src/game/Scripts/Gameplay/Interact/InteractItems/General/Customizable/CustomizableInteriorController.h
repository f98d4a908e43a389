#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class CustomizableInteriorConfig;
namespace engine {
class VirtualCamera;
}

// Opens the customise-interior popup for one piece of furniture, and hands the popup the scene's
// camera that frames the piece (through the config, which is all the popup is given).
class CustomizableInteriorController : public QLMonoBehaviour {
public:
    CustomizableInteriorConfig* config = nullptr;
    engine::Ref<engine::VirtualCamera> previewCam;

    void TriggerCustomize();

    void OnStart() override;
    static void Describe(engine::Fields<CustomizableInteriorController>& f);
};
