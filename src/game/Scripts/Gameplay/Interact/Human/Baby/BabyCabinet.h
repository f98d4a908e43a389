#pragma once
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPlace.h"
#include "engine/routine/Routine.h"

class Player;

// The baby's clothes cabinet: the baby sat in it gets dressed. The view turns to the cabinet,
// the clothes popup opens and the hands wait until it is confirmed or closed; either way the
// view comes back to the player. The baby stays sitting there until the player takes it.
class BabyCabinet : public BabyPlace {
public:
    // Seconds before the view starts turning to the cabinet, and the blends there and back.
    static constexpr float CameraDelay = 0.15f;
    static constexpr float CameraBlendTime = 0.5f;
    static constexpr float CamLocationTime = 0.35f;

    void Interact(InteractData* interactData) override;
    void OnBabyGetIn() override;
    void OnBabyGetOut() override { BabyPlace::OnBabyGetOut(); }
    // The popup's confirm and close: the player's view and hands come back.
    void ChangeBabyClothesComplete();

    static void Describe(engine::Fields<BabyCabinet>& f);

private:
    Player* ThePlayer() const;

    InteractData* _interactData = nullptr;
    engine::RoutineHandle _cameraCrt;
};
