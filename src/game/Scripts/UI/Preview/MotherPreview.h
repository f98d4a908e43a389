#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayer.h"

class CharacterSkinController;

// The mother's preview model: dressed in her current skins whenever it shows, and striking the
// numbered poses the livestream cycles through.
class MotherPreview : public QLMonoBehaviour {
public:
    engine::Ref<CharacterSkinController> skinController;
    engine::Ref<engine::ClipPlayer> clipPlayer;
    SerializedDictionary<int, engine::ClipTransition> poseAnims;

    int PoseCount() const { return static_cast<int>(poseAnims.Count()); }
    // Plays the pose of that index; nothing for an index without one.
    void ChangePose(int index);

    void OnEnable() override;
    static void Describe(engine::Fields<MotherPreview>& f);
};
