#pragma once
#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPosture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

// The baby's clips, all on layer 0 of its clip player (its whole body is the action), the model's
// offset for each posture, and the happy moments of an idle baby.
class BabyAnimation : public CharacterAnimationBase {
public:
    // The happy routine: how it ends when it fires.
    enum class HappyMode { Full, SoundOnly };

    // Carries the model; moved along z for the lying and crawling offsets.
    engine::Ref<engine::SceneObject> modelContainer;
    engine::SceneEvent<BabyPosture> onChangePosture;
    engine::SceneEvent<> onIdle, onHappy, onCry, onStartCrawl;
    engine::ClipTransition sitIdle, sitCry, lieIde, lieCry, lieHappy, sitHappy, crawling, sitDrink, lieDrink, drawing,
        sleep, sitPlayingToy, liePlayingToy;

    BabyAnimation() : CharacterAnimationBase(0) {}

    void SitIdle();
    void SitCry();
    void SitDrink();
    // The pacifier shows on the model; the pose is the idle one.
    void SitSuckPacifier();
    void SitPlayingToy();
    void LieIdle();
    void LieCry();
    void LieDrink();
    void LieSuckPacifier();
    void LiePlayingToy();
    void Crawling();
    void Drawing();
    void Sleep();
    void CancelHappy();
    // Moves the model for the posture and raises onChangePosture.
    void UpdatePostureOffset(BabyPosture posture);
    BabyPosture CurrentPosture() const { return _currentPosture; }
    // The clip playing on the action layer, or null.
    const engine::AnimationClip* CurrentClip() const;
    bool IsHappyRunning() const { return engine::IsRoutineRunning(_happyCrt); }

    static void Describe(engine::Fields<BabyAnimation>& f);

private:
    void Play(const engine::ClipTransition& clip, BabyPosture posture);
    void RestartHappy(HappyMode mode);
    engine::Routine Happy(HappyMode mode);

    engine::RoutineHandle _happyCrt;
    BabyPosture _currentPosture = BabyPosture::Lying;
};
