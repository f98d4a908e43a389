#pragma once
#include <string>

#include "Scripts/Gameplay/Interact/BasicPet/PetInteractController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Particles.h"
#include "engine/routine/Routine.h"

class CapyPond;
class MindBubble;

// The capybara's one activity: it walks to its pond and rests in the water for 30 s with a
// tangerine on its head, asking for water in a bubble while the pond is dry and showing hearts while
// it has water. While it chills it can be neither taken nor petted; a cancel takes it out at once.
class CapybaraChillingController : public PetInteractController {
public:
    static constexpr float kChillSeconds = 30;

    engine::ClipTransition chillingAnim;
    // Shown only while it chills.
    engine::Ref<engine::SceneObject> tangerine;
    engine::Ref<MindBubble> mindBubble;
    // The bubble's icon while the pond is dry.
    std::string waterTapIcon;
    engine::Ref<engine::Particles> heartFx;

    std::string InteractName() const override { return "CapybaraChilling"; }
    NpcActionPoint* InteractPoint() override;
    // Also makes "not chilling" a condition of taking or petting it, hides the tangerine and hears
    // the pond of the house registry.
    void Init() override;
    // The previous activity cancelled, then off to the pond.
    void OnStartAction() override;
    // At the pond's pose: the chill starts.
    void OnReachDestination() override;
    // During a chill: out of the pond at once.
    void OnCancelAction() override;
    // While it chills: the bubble asks for water exactly while the pond is dry; with water, hearts.
    void UpdateBubble();
    // Out of the pond at the point, facing away from it, with the tangerine and bubble hidden and
    // the navigation agent on again.
    void GetOut();
    bool IsChilling() const { return _isChilling; }
    bool IsChillRunning() const { return engine::IsRoutineRunning(_chillingCrt); }
    CapyPond* Pond() const { return _pond.Get(); }

    static void Describe(engine::Fields<CapybaraChillingController>& f);

private:
    engine::Routine Chilling();
    bool NotChilling() const { return !IsChillRunning(); }
    void SetNavAgentEnabled(bool enabled);
    void ShowBubble(bool shown);

    engine::Ref<CapyPond> _pond;
    bool _isChilling = false;
    engine::RoutineHandle _chillingCrt;
};
