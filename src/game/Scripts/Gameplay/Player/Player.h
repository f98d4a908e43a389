#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/core/Relay.h"

class PlayerAnimation;
class PlayerInteract;
class PlayerModelController;
class PlayerMovement;
class PlayerSelfieController;
class Sfx3D;

// The mother in the scene: one per scene, holding her hands, her body's animation and her
// first-person hand model.
class Player : public QLSingletonDestroy<Player> {
public:
    engine::Ref<PlayerMovement> Movement;
    engine::Ref<PlayerInteract> Interact;
    engine::Ref<PlayerAnimation> Animation;
    engine::Ref<PlayerModelController> ModelController;
    engine::Ref<PlayerSelfieController> SelfieController;
    // Played when the neighbour slaps her.
    engine::Ref<Sfx3D> slapSound;
    // Nothing raises or hears it yet.
    engine::Relay<bool> onTriggerNeighbourArea;

    // Teleports the player (the spawn point, the neighbour's catch); looking goes on from there.
    void SetPositionAndRotation(const engine::Vec3& position, const engine::Quat& rotation);
    // The neighbour's slap: its sound.
    void GetSlapped();

    // Takes the parts from the same object or below when the content leaves them empty.
    void OnCreate() override;
    static void Describe(engine::Fields<Player>& f);
};
