/*
 * Default handling of a use request: the item is probed by dynamic_cast for the optional
 * interfaces it may also implement, and the first fitting one is acted on. The result tells the
 * caller whether anything was triggered.
 */
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

#include "Scripts/Gameplay/Interact/Interfaces/IChangeClothesContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICustomizableItemContext.h"
#include "Scripts/Gameplay/Interact/Interfaces/IEatable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IShootable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"

bool IInteractable::TryUse(InteractUse use, InteractData* interactData) {
    switch (use) {
        case InteractUse::UseSecondary:
            // Order decides for items with several abilities: one that is both toggleable and
            // eatable is toggled here, not eaten.
            if (auto* toggleable = dynamic_cast<IToggleable*>(this)) {
                toggleable->Toggle();
                return true;
            }
            // An eatable that refuses falls through to the shooting test instead of ending the
            // search.
            if (auto* eatable = dynamic_cast<IEatable*>(this); eatable && eatable->CanEat()) {
                eatable->Eat(interactData, nullptr);
                return true;
            }
            if (auto* shootable = dynamic_cast<IShootable*>(this)) {
                shootable->Shoot();
                return true;
            }
            return false;
        case InteractUse::FocusItemAction:
            // Clothes win over customising when an item offers both.
            if (auto* clothes = dynamic_cast<IChangeClothesContext*>(this)) {
                clothes->TriggerChangeClothes();
                return true;
            }
            if (auto* customizable = dynamic_cast<ICustomizableItemContext*>(this)) {
                customizable->TriggerCustomize();
                return true;
            }
            return false;
    }
    // Reached only by a use value that matches neither case.
    return false;
}
