/*
 * Holds whether the cup is full and shows or hides the coffee surface to match.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/CoffeeCup.h"

#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "engine/content/Fields.h"

void CoffeeCup::SetHasCoffee(bool value) {
    _hasCoffee = value;
    if (engine::SceneObject* surface = coffeeSurface.Get()) surface->SetActive(value);
}

void CoffeeCup::OnCreate() {
    BasicPickableItem::OnCreate();
    // The flag can come from content without passing the setter, so it is applied again to bring
    // the surface in line.
    SetHasCoffee(_hasCoffee);
}

void CoffeeCup::Describe(engine::Fields<CoffeeCup>& f) {
    f.Inherit<BasicPickableItem>();
    f("autoComeBackRoot", &CoffeeCup::autoComeBackRoot)("coffeeSurface", &CoffeeCup::coffeeSurface);
    f("hasCoffee", &CoffeeCup::_hasCoffee);
    f.Method("RemoveCoffeeInside", &CoffeeCup::RemoveCoffeeInside);
}

ENGINE_REGISTER(CoffeeCup);
