/*
 * Turns one shared interaction state into a set of visible HUD buttons. HandleEventUpdate does the
 * main work: it stores the state, reads the carried and the focused item from it, and sets each
 * context button from their runtime types. Init gives the starting look, while the handlers
 * attached in OnEnable cover what arrives between states: riding, the interaction delay, seed
 * counts and the end of onboarding. The stored state and _openSelfie are shared, because the
 * selfie group depends on both and can be refreshed from either side.
 */
#include "Scripts/UI/Hud/InteractPanel.h"

#include <string>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Digging/SandDigger.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantSeedBag.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/Bow.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/MeleeWeapon.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/NerfGun.h"
#include "Scripts/Gameplay/Interact/Interfaces/IChangeClothesContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICustomizableItemContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/IEatable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IObjectTargeting.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IThermalCheckable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"
#include "Scripts/Gameplay/Interact/SmartPhone.h"
#include "Scripts/Gameplay/Interact/Thermometer.h"
#include "Scripts/UI/Panels/PopupChangeClothes.h"
#include "Scripts/UI/Panels/PopupCustomizeInterior.h"
#include "engine/content/Fields.h"

namespace {
// Unassigned objects are skipped, so a HUD layout may leave out some of the buttons.
void Show(engine::SceneObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}
// Tests the carried item's runtime type. dynamic_cast of a null pointer gives null, so empty hands
// simply answer false and callers need no check of their own.
template <class T>
bool Is(IPickable* carried) {
    return dynamic_cast<T*>(carried) != nullptr;
}
}  // namespace

void InteractPanel::Init() {
    for (engine::SceneObject* obj :
         {throwButton, dropButton, phoneButton, toggleableButton, interactableSign, ejectButton, drinkButton, eatButton,
          thermometerButton, digButton, changeClothesButton, customizeSkinButton, generalCustomizeSkinButton,
          plantSeedCountObj, shootButton, prankProgressGroup}) {
        Show(obj, false);
    }
    if (crosshair) crosshair->Init(HighlightInteract::None, false);
    // Starts at the faded level, matching the None highlight given to the crosshair.
    if (buttonInteractFade) buttonInteractFade->alpha = notInteractFadeValue;
    if (interactDelayIcon) interactDelayIcon->SetFillAmount(0);
    GameManager* gm = Gm();
    // Read from the saved user data, so a returning player has the selfie group at once. Without a
    // game manager it stays closed until ShowSelfie runs.
    _openSelfie = gm && gm->data.user.doneFirstOnboarding;
    Show(selfieGroup, _openSelfie);
}

// Recomputes the buttons from scratch on each state instead of tracking changes, so nothing from
// the previous item has to be undone. Carried and focused items may both be null; every test below
// then yields false.
void InteractPanel::HandleEventUpdate(InteractData* data) {
    // Stored before the null check, so a null state also clears what ShowSelfie looks at, while
    // the buttons keep their last look.
    _interactData = data;
    if (!data) return;
    IPickable* carried = data->CarryingItem();
    IInteractable* focused = data->FocusingItem();
    const HighlightInteract highlight = data->HighlightType();
    // The second argument tells the crosshair whether the carried item is one that targets
    // objects.
    if (crosshair) crosshair->Init(highlight, dynamic_cast<IObjectTargeting*>(carried) != nullptr);
    // IsCanThrow gates both buttons; the two trigger checks then decide separately, so an item can
    // offer throw, drop, both or neither.
    const bool canThrow = carried && carried->IsCanThrow();
    Show(throwButton, canThrow && carried->IsCanTriggerThrow());
    Show(dropButton, canThrow && carried->IsCanTriggerDrop());
    Show(interactableSign, highlight == HighlightInteract::Default);
    Show(interactableFlicker, highlight == HighlightInteract::Flicker);
    // Only the Default highlight gives full opacity. Flicker shows its own object above but leaves
    // this button faded.
    if (buttonInteractFade)
        buttonInteractFade->alpha = highlight == HighlightInteract::Default ? 1 : notInteractFadeValue;
    Show(phoneButton, Is<SmartPhone>(carried));
    Show(toggleableButton, Is<IToggleable>(carried));
    // One cast serves both buttons. The eat type picks between them, so drink and eat are not
    // shown together.
    auto* eatable = dynamic_cast<IEatable*>(carried);
    Show(drinkButton, eatable && eatable->GetEatType() == EatType::Drink);
    Show(eatButton, eatable && eatable->GetEatType() == EatType::Eat && eatable->IsItemForEating());
    // Needs both sides: a thermometer in hand and a focused object that can be measured.
    Show(thermometerButton, Is<Thermometer>(carried) && dynamic_cast<IThermalCheckable*>(focused) != nullptr);
    Show(digButton, Is<SandDigger>(carried));
    Show(attackButton, Is<Bow>(carried) || Is<MeleeWeapon>(carried));
    // From here the focused object matters rather than the carried one: its context interface must
    // be present and must also allow the action right now.
    auto* clothes = dynamic_cast<IChangeClothesContext*>(focused);
    Show(changeClothesButton, clothes && clothes->CanChangeClothes());
    auto* customizable = dynamic_cast<ICustomizableItemContext*>(focused);
    const bool customize = customizable && customizable->CanCustomize();
    Show(customizeSkinButton, customize);
    // The exact opposite of the item button: with no customisable item in focus, the general one
    // takes its place.
    Show(generalCustomizeSkinButton, !customize);
    Show(shootButton, Is<NerfGun>(carried));
    auto* seedBag = dynamic_cast<PlantSeedBag*>(carried);
    Show(plantSeedCountObj, seedBag != nullptr);
    // The count is set here because the bag may have just been picked up, before any planting
    // event has reported a number.
    if (seedBag) SetPlantSeedCount(seedBag->SeedCount());
    // Three conditions must hold: empty hands, onboarding done, and the player outside the
    // neighbour area, where the prank group is shown instead.
    Show(selfieGroup, data->IsNotCarryingItem() && _openSelfie && !data->IsInNeighbourArea());
    Show(prankProgressGroup, data->IsInNeighbourArea());
}

// Riding swaps interact for eject. The two objects are set as a pair, and HandleEventUpdate
// touches neither, so a new interaction state does not disturb the swap.
void InteractPanel::HandleRideOn(bool on) {
    Show(interactButton, !on);
    Show(ejectButton, on);
}

void InteractPanel::HandleInteractDelay(float current, float max) {
    // The fill is the elapsed share: with max 2 and current 0.5 it is (2 - 0.5) / 2 = 0.75. The
    // check on max avoids dividing by zero.
    if (interactDelayIcon && max > 0) interactDelayIcon->SetFillAmount((max - current) / max);
}

// Attached to the delay's end event, so the icon is emptied and does not keep the last partial
// fill.
void InteractPanel::HandleInteractDelayCancel() {
    if (interactDelayIcon) interactDelayIcon->SetFillAmount(0);
}

void InteractPanel::HandleUpdatePlantSeedCount(int value) {
    SetPlantSeedCount(value);
    // Raised after the text is set, so listeners see the new number. Picking up a bag goes through
    // SetPlantSeedCount directly and does not raise it.
    onUpdatePlantSeedCount.Invoke();
}

void InteractPanel::SetPlantSeedCount(int value) {
    if (textPlantSeedCount) textPlantSeedCount->SetText(std::to_string(value));
}

void InteractPanel::ChangeClothes() { PopupChangeClothes::Show(CharacterId::Mother, nullptr, nullptr, true); }

void InteractPanel::CustomizeInteriors() { PopupCustomizeInterior::Show(nullptr); }

// --- the selfie button ---
// --- end of the selfie button ---

void InteractPanel::ShowSelfie() {
    // The flag must be kept as well as the group shown, since the next HandleEventUpdate
    // recomputes the group from it.
    _openSelfie = true;
    // Before any state has arrived there is nothing to say the hands are full, so the group is
    // shown.
    Show(selfieGroup, !_interactData || _interactData->IsNotCarryingItem());
}

// These subscriptions last while the panel is enabled. The interaction state is not among them;
// its handler is registered by name in Describe.
void InteractPanel::OnEnable() {
    if (EventGlobalManager* hub = Evm()) {
        ListenWhileEnabled(hub->OnRideOn, &InteractPanel::HandleRideOn);
        ListenWhileEnabled(hub->OnInteractDelay, &InteractPanel::HandleInteractDelay);
        ListenWhileEnabled(hub->OnInteractDelayEnd, &InteractPanel::HandleInteractDelayCancel);
        ListenWhileEnabled(hub->OnUpdatePlantSeedCount, &InteractPanel::HandleUpdatePlantSeedCount);
        ListenWhileEnabled(hub->onDoneOnBoarding, &InteractPanel::ShowSelfie);
    }
}

void InteractPanel::Describe(engine::Fields<InteractPanel>& f) {
    f("interactButton", &InteractPanel::interactButton)("throwButton", &InteractPanel::throwButton);
    f("dropButton", &InteractPanel::dropButton)("toggleableButton", &InteractPanel::toggleableButton);
    f("crosshair", &InteractPanel::crosshair)("interactableSign", &InteractPanel::interactableSign);
    f("interactableFlicker", &InteractPanel::interactableFlicker);
    f("buttonInteractFade", &InteractPanel::buttonInteractFade);
    f("notInteractFadeValue", &InteractPanel::notInteractFadeValue);
    f("phoneButton", &InteractPanel::phoneButton)("ejectButton", &InteractPanel::ejectButton);
    f("drinkButton", &InteractPanel::drinkButton)("eatButton", &InteractPanel::eatButton);
    f("thermometerButton", &InteractPanel::thermometerButton)("digButton", &InteractPanel::digButton);
    f("attackButton", &InteractPanel::attackButton)("shootButton", &InteractPanel::shootButton);
    f("changeClothesButton", &InteractPanel::changeClothesButton);
    f("customizeSkinButton", &InteractPanel::customizeSkinButton);
    f("generalCustomizeSkinButton", &InteractPanel::generalCustomizeSkinButton);
    f("selfieGroup", &InteractPanel::selfieGroup)("prankProgressGroup", &InteractPanel::prankProgressGroup);
    f("interactDelayIcon", &InteractPanel::interactDelayIcon)("plantSeedCountObj", &InteractPanel::plantSeedCountObj);
    f("textPlantSeedCount", &InteractPanel::textPlantSeedCount);
    f("onUpdatePlantSeedCount", &InteractPanel::onUpdatePlantSeedCount);
    // Methods listed here can be reached by name from content; the remaining event handlers are
    // connected in OnEnable.
    f.Method("HandleEventUpdate", &InteractPanel::HandleEventUpdate);
    f.Method("ChangeClothes", &InteractPanel::ChangeClothes);
    f.Method("CustomizeInteriors", &InteractPanel::CustomizeInteriors);
}

ENGINE_REGISTER(InteractPanel);
