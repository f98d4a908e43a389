#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Where sound is heard from (the object's position and facing) and the master volume.
class SoundListener : public Component {
public:
    // The master volume every voice is multiplied by.
    static float Volume();
    static void SetVolume(float volume);
    // The listener that hears: the last one enabled, or null.
    static SoundListener* Active();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<SoundListener>& f);
};

}  // namespace engine
