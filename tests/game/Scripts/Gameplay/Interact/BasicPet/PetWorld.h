#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "Scripts/Data/PetType.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetAnimation.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetEatingController.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetToiletController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/AutomaticPetFeeder.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowlSwitcher.h"
#include "services/mediation/SimMediationService.h"
#include "services/registry/ServiceRegistry.h"
#include "support/NpcWorld.h"

namespace test {

// The small house of the characters' tests with a house registry, a dog's and a cat's bowl (each
// behind its switcher, with an automatic feeder beside it) and a capybara's bowl, and pets made
// as the pet templates make them: a body that is kinematic while the pet walks, its physics
// collider, the animation, the eating and the toilet controllers and an interact collider child.
class PetWorld {
public:
    PetWorld() {
        registry = engine::CreateObject("House")->AddComponent<HouseManager>();
        house.registry = registry;
        dogBowl = Bowl("Dog bowl", {3, 0, -3});
        dogFeeder = Bowl("Dog feeder", {3, 0, -4.5f}, true);
        catBowl = Bowl("Cat bowl", {-3, 0, -3});
        catFeeder = Bowl("Cat feeder", {-3, 0, -4.5f}, true);
        registry->DogBowlSwitcher = Switcher("Dog bowls", dogBowl, dogFeeder);
        registry->CatBowlSwitcher = Switcher("Cat bowls", catBowl, catFeeder);
        registry->CapybaraBowl = Bowl("Capybara bowl", {0, 0, -5});
        // The game manager without its start-up, which would load the gameplay scene over this one.
        services::ServiceRegistry::Current().Find<services::SimMediationService>()->initializeNever = true;
        gm = GameManager::Instance();
        gm->data = GameData();
    }

    PetBowl* Bowl(const std::string& name, const engine::Vec3& at, bool automatic = false) {
        engine::SceneObject* obj = engine::CreateObject(name);
        obj->GetTransform().SetPosition(at);
        if (automatic) return obj->AddComponent<AutomaticPetFeeder>();
        return obj->AddComponent<PetBowl>();
    }
    PetBowlSwitcher* Switcher(const std::string& name, PetBowl* bowl, PetBowl* feeder) {
        engine::SceneObject* obj = engine::CreateObject(name);
        obj->SetActive(false);
        auto* s = obj->AddComponent<PetBowlSwitcher>();
        s->bowl = bowl;
        s->automaticFeeder = feeder;
        obj->SetActive(true);
        return s;
    }

    // A pet of the kind at the position, not yet Init'ed (its house does that); `extra` components
    // are made before the pet (they may refer to it as "self/BasicPet").
    BasicPet* Pet(PetType type, const engine::Vec3& at, const std::string& graph = "",
                  const nlohmann::json& extra = nlohmann::json::array()) {
        using nlohmann::json;
        auto ref = [](const std::string& p) { return json{{"$ref", p}}; };
        json components = json::array({{{"type", "RigidBody"}, {"isKinematic", true}, {"mass", 5}},
                                       {{"type", "BoxCollider"}, {"center", {0, 0.2, 0}}, {"size", {0.3, 0.4, 0.5}}},
                                       {{"type", "PhysicAgent"}},
                                       {{"type", "PetAnimation"}},
                                       {{"type", "PetEatingController"}, {"pet", ref("self/BasicPet")}},
                                       {{"type", "PetToiletController"}, {"pet", ref("self/BasicPet")}}});
        for (const auto& c : extra) components.push_back(c);
        engine::SceneObject* obj = house.Character(
            std::string(engine::EnumName(type)), at,
            {{"type", "BasicPet"},
             {"petType", std::string(engine::EnumName(type))},
             {"petAnimation", ref("self/PetAnimation")},
             {"EatingController", ref("self/PetEatingController")},
             {"ToiletController", ref("self/PetToiletController")},
             {"PhysicAgent", ref("self/PhysicAgent")},
             {"pettingCooldown", 60}},
            components, graph);
        return obj->GetComponent<BasicPet>();
    }

    // Steps until the condition holds or `seconds` pass; whether it holds.
    template <class F>
    bool Until(F&& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50) && !done(); ++i) house.world.Step();
        return done();
    }

    NpcWorld house;
    HouseManager* registry = nullptr;
    GameManager* gm = nullptr;
    PetBowl* dogBowl = nullptr;
    PetBowl* dogFeeder = nullptr;
    PetBowl* catBowl = nullptr;
    PetBowl* catFeeder = nullptr;
};

}  // namespace test
