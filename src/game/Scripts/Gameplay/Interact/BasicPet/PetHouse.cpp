/*
 * Keeps a house's visuals, its pet and the inventory record in step with one unlocked flag.
 * OnStart reads the flag from the inventory; Interact only raises onStartUnlock, and the change
 * itself happens when Unlock is called. UpdateContent sets the placeholder and the glow from the
 * flags, so a change to either flag has to be followed by a call to it.
 */
#include "Scripts/Gameplay/Interact/BasicPet/PetHouse.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

bool PetHouse::InInventory(const std::string& id) {
    GameManager* gm = GameManager::TryInstance();
    return gm && gm->data.user.inventoryData.IsPetUnlocked(id);
}

void PetHouse::OnStart() {
    _isUnlocked = InInventory(petId);
    UpdateContent();
    if (_isUnlocked) CreatePet();
    if (engine::SceneObject* icon = adsIconObj.Get()) icon->SetActive(false);
}

void PetHouse::UpdateContent() {
    if (engine::SceneObject* holder = petPlaceHolder.Get()) holder->SetActive(!_isUnlocked);
    if (engine::SceneObject* glow = fxZone.Get()) glow->SetActive(!_isUnlocked && _canInteract);
    if (_isUnlocked) {
        if (engine::SceneObject* icon = adsIconObj.Get()) icon->SetActive(false);
    }
}

void PetHouse::SetInteractable(bool canInteract) {
    _canInteract = canInteract;
    UpdateContent();
}

// This asks the inventory, whereas Interact and Highlight go by the house's own flag, so a pet
// recorded as owned by other means already closes the house to use.
bool PetHouse::CanInteract(InteractData*) { return _canInteract && !InInventory(petId); }

void PetHouse::Interact(InteractData*) {
    if (!_isUnlocked) onStartUnlock.Invoke();
}

void PetHouse::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    // The outline is handed back for an unlocked house too; only the focus events and the icon are
    // limited to locked ones.
    highlightEffect = highlight.Get();
    if (_isUnlocked) return;
    if (highlighted) {
        onFocus.Invoke();
    } else {
        onLoseFocus.Invoke();
    }
    if (engine::SceneObject* icon = adsIconObj.Get()) icon->SetActive(highlighted);
}

void PetHouse::Unlock() {
    if (_isUnlocked) return;
    // Set first, because UpdateContent reads the flag and a repeated call must stop at the check
    // above.
    _isUnlocked = true;
    UpdateContent();
    if (engine::Particles* fx = unlockFx.Get()) fx->Play();
    AudioAssistant::Shot(TypeSound::Unlock);
    CreatePet();
    if (GameManager* gm = GameManager::TryInstance()) gm->data.user.inventoryData.UnlockPet(petId);
}

void PetHouse::CreatePet() {
    // One pet per house, whoever asks again.
    if (_pet || !petTemplate) return;
    // Without a spawn object the pet appears at the house's own position and rotation.
    const engine::Transform& at = petSpawn ? petSpawn->GetTransform() : GetTransform();
    BasicPet* pet = engine::Instantiate(petTemplate.Get(), at.Position(), at.Rotation());
    if (!pet) return;
    _pet = pet;
    pet->Init();
}

void PetHouse::Describe(engine::Fields<PetHouse>& f) {
    f("petId", &PetHouse::petId)("highlight", &PetHouse::highlight)("petPlaceHolder", &PetHouse::petPlaceHolder);
    f("petTemplate", &PetHouse::petTemplate)("petSpawn", &PetHouse::petSpawn)("adsIconObj", &PetHouse::adsIconObj);
    f("fxZone", &PetHouse::fxZone)("unlockFx", &PetHouse::unlockFx);
    f("onFocus", &PetHouse::onFocus)("onLoseFocus", &PetHouse::onLoseFocus)("onStartUnlock", &PetHouse::onStartUnlock);
    f.Method("Unlock", &PetHouse::Unlock);
}

ENGINE_REGISTER(PetHouse);
