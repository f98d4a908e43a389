#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/BabyPlaceType.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPosture.h"
#include "Scripts/Gameplay/Interact/Interfaces/IBabyPlacing.h"
#include "Scripts/Gameplay/Interact/Interfaces/IThermalCheckable.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/content/SceneEvent.h"
#include "engine/render/Outline.h"

namespace engine {
class Collider;
}
class Baby;
class QuestStepConfig;

// A spot of the house that holds the baby: it takes the baby out of the hands, settles it in a
// moment, sets its posture, completes its step and is remembered as where the baby was left.
// The spots with more to do (the cradle, the changing table, the bathtub, ...) derive from it.
class BabyPlace : public QLMonoBehaviour, public IBabyPlacing, public IThermalCheckable, public IQuestStepCompleter {
public:
    // Seconds the baby takes to settle into the place.
    static constexpr float SettleDuration = 0.2f;

    BabyPlaceType placeType = BabyPlaceType::Cradle;
    // Where the baby sits; it becomes its child.
    engine::Ref<engine::SceneObject> placeTrans;
    engine::Ref<engine::Outline> highlight;
    engine::Ref<engine::Collider> interactCollider;
    QuestStepConfig* placeBabyQuestStep = nullptr;
    BabyPosture posture = BabyPosture::Sitting;
    // Whether entering saves the place.
    bool storeBabyPlace = true;
    // Where the baby is put when an episode takes it out.
    engine::Ref<engine::SceneObject> OutPos;
    engine::SceneEvent<> onBabyIn;
    engine::SceneEvent<> onBabyOut;

    ::Baby* BabyInside() const { return currentBaby.Get(); }

    // The interface.
    bool IsBabyInside() override { return _isBabyInside; }
    void SetIsBabyInside(bool value) override { _isBabyInside = value; }
    engine::SceneObject* Context() override { return &Object(); }
    ThermalStatus GetThermalStatus() override { return ThermalStatus::NormalItem; }
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData* interactData) override { return CheckInteractable(interactData); }
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    // A baby is carried and the place is empty.
    virtual bool CheckInteractable(InteractData* interactData);
    virtual void OnBabyGetIn();
    virtual void OnBabyGetOut();
    // Runs the exit and forgets the baby; nothing on an empty place.
    void ClearBabyInside();
    void SetColliderEnable(bool enable);

    // The place of the scene the baby starts in: the one the save names, or the cradle when the
    // save names none of the scene's places (a new game, or a value from a house that had other
    // places). Null when the scene has neither.
    static BabyPlace* PlaceForSavedValue(int savedPlace);
    // Seats the scene's baby in its saved place at once, as if it had been left there.
    static void SeatAtSavedPlace(::Baby& baby);
    // Takes the baby in without the hands and without the settle: it is at its seat already.
    void TakeBabyAtStart(::Baby& baby);

    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {placeBabyQuestStep}; }
    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<BabyPlace>& f);

protected:
    engine::Ref<::Baby> currentBaby;

private:
    // The enabled places of the scene, in the order they came in.
    static inline std::vector<engine::Ref<BabyPlace>> _places;
    bool _isBabyInside = false;
};
