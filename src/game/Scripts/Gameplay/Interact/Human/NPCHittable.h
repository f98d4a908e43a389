#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/Sfx3D.h"
#include "Scripts/Gameplay/Interact/Human/NPCEmojiController.h"
#include "Scripts/Gameplay/Interact/Interfaces/IHittable.h"

// A character that something thrown has hit: an "ouch" where it stands and an angry face.
class NPCHittable : public QLMonoBehaviour, public IHittable {
public:
    engine::Ref<Sfx3D> sfx;
    engine::SoundClip* hitSound = nullptr;
    engine::Ref<NPCEmojiController> emojiController;

    void OnHit() override;

    static void Describe(engine::Fields<NPCHittable>& f);
};
