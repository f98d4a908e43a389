#pragma once
#include <functional>
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/InteractEnums.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IWashable.h"
#include "engine/content/LocalizedString.h"
#include "engine/core/Connection.h"
#include "engine/core/Relay.h"
#include "engine/physics/Physics.h"

class InteractData;
class MovementSwitcher;
class Player;
class QuestStepConfig;
namespace engine {
class Camera;
class InputAction;
class OutlineProfile;
}  // namespace engine

// The mother's hands: every frame they find the object under the crosshair, keep the shared
// InteractData's viewed and focused object and its highlight, and turn the five inputs and screen
// taps into uses: use the focused object, throw, drop, use the carried item, the focused object's
// own action. They also complete picks, hold and release items by force, run the harvest and
// hand-wash gestures, and pass the body's animation events on. They are the washable the taps wash.
class PlayerInteract : public QLMonoBehaviour, public IWashable {
public:
    struct CarryItemContainer {
        CarryType carryType = CarryType::RightHandLoose;
        engine::Ref<engine::SceneObject> container;
        static void Describe(engine::Fields<CarryItemContainer>& f);
    };

    engine::Ref<Player> player;
    // Tells whether she swims: an item picked then is drawn with the world, not in first person.
    engine::Ref<MovementSwitcher> movementSwitcher;
    // Origin and direction of the focus cast and the crosshair rays.
    engine::Ref<engine::SceneObject> raycastOrigin;
    uint32_t interactLayer = 0;
    // Base reach of the casts, in metres.
    float interactRange = 2.0f;
    std::vector<CarryItemContainer> carryItemContainerMap;
    // Its forward and up give the throw impulse.
    engine::Ref<engine::SceneObject> throwDirection;
    // The camera taps are cast from.
    engine::Ref<engine::Camera> cam;
    float castRadius = 0.15f;
    // Read by items (the milk bottle moves its lid there).
    engine::Ref<engine::SceneObject> LeftHandHold;
    // Shown by the thermometer's use when the focused object cannot be measured.
    engine::LocalizedString nothingToCheckLs;
    InteractData* interactData = nullptr;
    // Loaded onto the focused object's outline.
    engine::OutlineProfile* highlightProfile = nullptr;
    engine::InputAction* interactInput = nullptr;
    engine::InputAction* throwInput = nullptr;
    engine::InputAction* dropInput = nullptr;
    engine::InputAction* useSecondaryInput = nullptr;
    engine::InputAction* focusItemActionInput = nullptr;
    // Done when a hand wash completes.
    QuestStepConfig* washHandStep = nullptr;

    // After every use of the interact, throw, secondary-use and focus-action inputs.
    engine::Relay<> onControlAction;
    // The body's animation events of those names.
    engine::Relay<> onCompleteDrink, onReadyGetLiquid, onDoneGetLiquid, onOpenObject, onCloseObject;

    // Reach of the casts with the multiplier applied.
    float InteractRange() const { return interactRange * _interactRangeMultiplier; }
    bool CanInteract() const { return _canInteract; }
    // Off also ends the current view (the viewed object is told) and the focus at once.
    void SetCanInteract(bool canInteract);
    void SetInteractRangeMultiplier(float value) { _interactRangeMultiplier = value; }
    void ResetInteractRangeMultiplier() { _interactRangeMultiplier = 1; }

    // The hand container for the carry type; null when there is none.
    engine::Transform* GetCarryItemContainer(CarryType carryType) const;
    // Uses the focused object when it can be used now.
    void TryInteract();
    // Throws the carried item: at the throw gesture's event for a loose or tight right-hand item,
    // at once otherwise. False when nothing throwable is carried.
    bool TryThrowItem();
    // Drops the carried item when it may leave the hands; with `release` the hands are emptied too.
    // False when nothing that can leave the hands is carried.
    bool TryDropItem(bool release);
    // Completes a pick: the carried item into its container, its carry rig on (the pick
    // gesture's event calls it).
    void TryPickCurrentCarryingItem();
    // Puts an item into the hands without the interact input; `instant` completes the pick at
    // once, otherwise the pick gesture does. The item is picked once either way.
    void ForceHoldItem(IPickable* pickable, bool instant);
    // Takes the carried item out of the hands, destroying it or leaving it where it is.
    void ForceReleaseOnHandItem(bool destroyItem);
    // The carried item and its children on the first-person layer (true) or on Default.
    void ForceUpdateLayerCarryingItem(bool isFpv);
    // Keeps onHatch and plays the harvest gesture; its event calls HandleHarvest.
    void Hatch(HarvestProductCarryType carryType, std::function<void()> onHatch);
    void HandleHarvest();
    // A plain ray along the crosshair within reach, against `layer` or the interact layers.
    bool TryGetCrosshairHit(uint32_t layer, engine::RaycastHit& hit) const;
    bool TryGetCrosshairInteractableHit(engine::RaycastHit& hit) const {
        return TryGetCrosshairHit(interactLayer, hit);
    }
    // Opens the online shop (the phone's use).
    void TryUsePhone();
    // The focused object's outline on again, with the highlight profile.
    void ResetFocusItemHighlight();

    // The secondary-use input: the carried item's own use (`TryUse`), then onControlAction, also
    // with nothing carried. What the use means is the item's business, never the hands'.
    void UseSecondary();
    // The focus-action input: the focused object's own action (`TryUse`: change clothes,
    // customise, ...), then onControlAction, also with nothing focused.
    void FocusItemAction();

    // The washable hands: nothing makes them clean, so they can always be washed.
    bool IsClean() override { return _isClean; }
    void SetIsClean(bool value) override { _isClean = value; }
    // The hand-wash gesture; 1.5 s after its start onWashComplete, then the wash step is done.
    void GetWashed(std::function<void()> onWashComplete) override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<PlayerInteract>& f);

private:
    IInteractable* Resolve(const engine::RaycastHit& hit) const;
    // The solid things along the ray, nearest first, the player's own body aside: on every layer
    // the rays hit but the first-person one (the carried item, the arms) and `exceptLayers`; no
    // triggers.
    std::vector<engine::RaycastHit> SolidHits(const engine::Vec3& from, const engine::Vec3& direction, float distance,
                                              uint32_t exceptLayers) const;
    // Whether the player sees the point where a cast from `from` met `item`: no wall, floor,
    // furniture or character lies in between. A solid part of the object itself does not hide it,
    // nor does a piece of furniture whose box holds the point (the baby in its crib, a toy in the
    // toy box: seen over the rim).
    bool IsInSight(const engine::Vec3& from, const engine::RaycastHit& hit, IInteractable* item) const;
    // Before the carried item leaves the hands: a cast from the eye to it, and when something solid
    // lies within its reach (the player presses against a wall), the item is moved back along the
    // cast until it is clear, so it is released on the player's side.
    void MoveToClearReleasePoint(IPickable* item) const;
    void FocusCast();
    void TapTest();
    void UpdateView(IGameObject* item);
    void UpdateFocus(IInteractable* item);
    void ResetFocus();
    void ThrowStep(IPickable* item);
    void UseTapped(IInteractable* item);
    // Turns the player to the object, then uses it (at once without a movement).
    void TurnToThenUse(IInteractable* item);
    // The usable object a tap at the screen point meets and the player can see, or null.
    IInteractable* TappedObject(const engine::Vec2& position) const;

    bool _canInteract = true;
    engine::Ref<IInteractable> _currentPointerDownObj;
    float _interactRangeMultiplier = 1;
    bool _isClean = false;
    engine::Vec2 _lastTouch{0, 0};
    std::function<void()> _onHatch;
    // The item a throw was asked for, until its throw event.
    engine::Ref<IPickable> _pendingThrow;
    std::vector<engine::Connection> _inputConnections;
    std::vector<engine::Connection> _hubConnections;
};
