#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"

// The baby's voice: giggles and a looping cry, heard at normalVolume while the sound setting is on.
class BabySound : public QLMonoBehaviour {
public:
    engine::Ref<engine::SoundSource> source;
    std::vector<engine::SoundClip*> giggleSounds;
    engine::SoundClip* crySound = nullptr;
    float normalVolume = 1;

    // One of the giggles at random.
    void Giggle();
    // Starts the looping cry unless it cries already.
    void Cry();
    // Ends the cry while it cries.
    void CancelCry();
    bool IsCrying() const { return _isCry; }

    void OnCreate() override;
    void OnEnable() override;
    static void Describe(engine::Fields<BabySound>& f);

private:
    void UpdateVolume();
    bool _isCry = false;
};
