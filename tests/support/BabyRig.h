/*
 * Builds a complete baby in code, wires its parts together and gives tests direct pointers to
 * them. The constructor keeps the baby inactive while it adds components and fills their fields,
 * then activates it and steps the world once, so a test starts with a running baby. GameUi
 * supplies the world and PlayerHands the player; tests create things with Item, put them in her
 * hands with Carry and look at the outcome through the exposed parts. The rig itself owns the
 * configs, materials and clips that the components point to, so it has to stay alive and in place
 * while they are in use.
 */
#pragma once
#include <memory>
#include <vector>

#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBathController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBubbleController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDiaperChangeController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDirtyPlayController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDrinkController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyFeverController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyInteractable.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabySleepController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyWantToyController.h"
#include "Scripts/Gameplay/Interact/Human/MindBubble.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BodyDiaper.h"
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/DirtyDiaper.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshView.h"
#include "engine/render/Particles.h"
#include "support/GameUi.h"
#include "support/PlayerHands.h"

namespace test {

// A baby with every care controller, its models and effects, both posture colliders and both
// thought bubbles, in front of the player's hands. Each step the controllers complete is one of
// the rig's, so a test reads them back.
class BabyRig {
public:
    BabyRig() {
        // The player stands at the origin facing +z; the floor point beside her is 0.6 m ahead.
        movement = hands.playerObject->AddComponent<PlayerMovement>();
        movement->fourDirections = {{0, 0, 0.6f}};
        hands.player->Movement = movement;
        hands.playerObject->GetTransform().SetEulerAngles({0, 30, 0});

        using namespace engine;
        SceneObject* obj = CreateObject("Baby");
        // Kept inactive until the last field is set, so that no controller starts on a half-wired
        // baby. The objects parented to it below are held back with it.
        obj->SetActive(false);
        obj->GetTransform().SetPosition({0, 0.3f, 1.2f});
        obj->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
        // Kinematic, so gravity does not pull the baby from the height set above.
        obj->AddComponent<RigidBody>()->isKinematic = true;
        obj->AddComponent<PhysicAgent>();
        obj->AddComponent<ClipPlayer>();
        anim = obj->AddComponent<BabyAnimation>();
        for (ClipTransition* t : {&anim->sitIdle, &anim->sitCry, &anim->lieIde, &anim->lieCry, &anim->lieHappy,
                                  &anim->sitHappy, &anim->crawling, &anim->sitDrink, &anim->lieDrink, &anim->drawing,
                                  &anim->sleep, &anim->sitPlayingToy, &anim->liePlayingToy}) {
            // Each transition gets a clip of its own, one second long, so the pointer returned by
            // Clip() tells which animation is playing. The vector holds unique_ptrs, so it can
            // grow without moving the clips that the transitions already point to.
            clips.push_back(PlayerHands::MakeClip(1.0f));
            t->clip = clips.back().get();
        }
        bath = obj->AddComponent<BabyBathController>();
        diaper = obj->AddComponent<BabyDiaperChangeController>();
        sleep = obj->AddComponent<BabySleepController>();
        drink = obj->AddComponent<BabyDrinkController>();
        fever = obj->AddComponent<BabyFeverController>();
        wish = obj->AddComponent<BabyWantToyController>();
        bubbles = obj->AddComponent<BabyBubbleController>();
        dirt = obj->AddComponent<BabyDirtyPlayController>();
        // Added after the controllers, so the fields below can be filled at once. The links back
        // from the controllers to the baby can only be set from here on, which is why they appear
        // further down with each controller's own parts.
        baby = obj->AddComponent<Baby>();
        baby->BathController = bath;
        baby->DiaperChangeController = diaper;
        baby->SleepController = sleep;
        baby->DrinkController = drink;
        baby->FeverController = fever;
        baby->WantToyController = wish;
        baby->BubbleController = bubbles;
        baby->DirtyPlay = dirt;
        baby->BabyAnimation = anim;
        // The same config serves the baby, the dirty diaper template and whatever Item makes, so a
        // change a test makes to it reaches them together.
        baby->ItemConfig = &config;
        baby->pickUpBabyStep = &pickStep;
        baby->catchBabyStep = &catchStep;
        baby->useThermometerBabyStep = &thermometerStep;
        // Each posture has its own collider object, named after it. Both lead to the same baby,
        // and the map lets the baby find the one for its posture.
        for (BabyPosture posture : {BabyPosture::Lying, BabyPosture::Sitting}) {
            SceneObject* collider = CreateObject(EnumName(posture), &obj->GetTransform());
            collider->layer = 9;
            // A trigger reports overlaps but does not push other bodies away.
            collider->AddComponent<BoxCollider>()->isTrigger = true;
            auto* interactable = collider->AddComponent<BabyInteractable>();
            interactable->baby = baby;
            baby->interactablesByPosture.Set(posture, interactable);
        }

        // The diaper: its two models, its collider and outline, and the dirty diaper it makes.
        SceneObject* diaperObject = CreateObject("Diaper", &obj->GetTransform());
        diaperObject->layer = 9;
        diaperCollider = diaperObject->AddComponent<BoxCollider>();
        diaperCollider->isTrigger = true;
        diaperOutline = diaperObject->AddComponent<Outline>();
        bodyDiaper = diaperObject->AddComponent<BodyDiaper>();
        cleanDiaper = CreateObject("Clean", &diaperObject->GetTransform());
        dirtyDiaper = CreateObject("Dirty", &diaperObject->GetTransform());
        // The baby starts in a clean diaper: that model stays visible and the dirty one is hidden.
        dirtyDiaper->SetActive(false);
        bodyDiaper->CleanDiaperSkinMesh = cleanDiaper;
        bodyDiaper->DirtyDiaperSkinMesh = dirtyDiaper;
        // Diaper and controller refer to each other, so both directions have to be set.
        bodyDiaper->diaperChangeController = diaper;
        diaper->bodyDiaper = bodyDiaper;
        diaper->diaperCollider = diaperCollider;
        diaper->diaperHighlight = diaperOutline;
        diaper->takeOffDirtyDiaperStep = &takeOffStep;
        diaper->applyPowderStep = &powderStep;
        diaper->wearNewDiaperStep = &newDiaperStep;
        // This object only serves as a pattern for the dirty diapers the controller makes. It is
        // inactive so that it takes no part in the scene, and it is not parented to the baby,
        // whose activation at the end therefore leaves it alone.
        SceneObject* dirtyTemplate = CreateObject("Dirty diaper template");
        dirtyTemplate->SetActive(false);
        dirtyTemplate->AddComponent<BoxCollider>()->size = {0.2f, 0.1f, 0.2f};
        dirtyTemplate->AddComponent<RigidBody>()->mass = 0.2f;
        dirtyTemplate->AddComponent<PhysicAgent>();
        dirtyDiaperTemplate = dirtyTemplate->AddComponent<DirtyDiaper>();
        dirtyDiaperTemplate->ItemConfig = &config;
        diaper->dirtyDiaperTemplate = dirtyDiaperTemplate;

        // The foam, with two looks.
        SceneObject* foamObject = CreateObject("Foam", &obj->GetTransform());
        foamObject->SetActive(false);
        foam = foamObject->AddComponent<Particles>();
        bath->soapEffect = foam;
        // Two separate materials, so a test can tell by address which look the foam has taken.
        for (auto* m : {&foamWhite, &foamPink}) bath->soapMaterials.push_back(m);
        bath->soapStep = &soapStep;
        bath->showeringStep = &showerStep;

        // The mud.
        SceneObject* mudObject = CreateObject("Mud", &obj->GetTransform());
        // Hidden at the start, so the baby begins clean.
        mudObject->SetActive(false);
        mud = mudObject->AddComponent<MeshView>();
        mud->sharedMaterials = {&mudMaterial};
        dirt->baby = baby;
        dirt->dirtyMesh = mud;
        dirt->cleanBabyStep = &cleanStep;

        // The bottle, the pacifier, the medicine and the two milk effects.
        for (auto [field, name] : std::vector<std::pair<Ref<SceneObject>*, const char*>>{
                 {&drink->bottle, "Bottle"}, {&drink->pacifier, "Pacifier"}, {&drink->fireEffect, "Milk fire"},
                 {&drink->electricEffect, "Milk sparks"}, {&fever->medicine, "Medicine"}, {&sleep->sleepEffect, "Zzz"}}) {
            SceneObject* o = CreateObject(name, &obj->GetTransform());
            o->SetActive(false);
            *field = o;
        }
        fever->bringMedicineForBabyStep = &medicineStep;
        sleep->baby = baby;

        // The toys in the baby's hands.
        wish->baby = baby;
        wish->findToyStep = &findStep;
        wish->bringToyForBabyStep = &bringStep;
        // One hidden model for each of four toys, stored by type, so a test can check which one
        // the baby is holding.
        for (ToyType type : {ToyType::Airplane, ToyType::StackRing, ToyType::Binoculars, ToyType::PinWheel}) {
            SceneObject* o = CreateObject(std::string("Hand ") + EnumName(type), &obj->GetTransform());
            o->SetActive(false);
            wish->toysOnHand.Set(type, o);
        }

        // The two bubbles, each with its icon.
        bubbles->baby = baby;
        // Same pattern as the props above, with one more level: the icon is a child of the bubble,
        // and the bubble has to know its image before it can show a wish.
        for (auto [field, name] : std::vector<std::pair<Ref<MindBubble>*, const char*>>{
                 {&bubbles->sittingMindBubble, "Sitting bubble"}, {&bubbles->lieMindBubble, "Lying bubble"}}) {
            SceneObject* o = CreateObject(name, &obj->GetTransform());
            o->SetActive(false);
            auto* bubble = o->AddComponent<MindBubble>();
            SceneObject* icon = CreateObject("Icon", &o->GetTransform());
            bubble->iconImg = icon->AddComponent<UiImage>();
            *field = bubble;
        }
        // The names differ for each wish, so the sprite on a bubble's icon tells which wish is
        // shown.
        bubbles->milkObjective = "bubble_milk";
        bubbles->bathObjective = "bubble_bath";
        bubbles->pacifierObjective = "bubble_pacifier";
        // Three of the four toys get a sprite; PinWheel has a hand model but no bubble icon in
        // this rig.
        bubbles->toySprites.Set(ToyType::Airplane, "bubble_airplane");
        bubbles->toySprites.Set(ToyType::StackRing, "bubble_stack_ring");
        bubbles->toySprites.Set(ToyType::Binoculars, "bubble_binoculars");

        // Comes last, once the wiring is complete. The step that follows lets the first frame run,
        // so a test does not meet a baby that has yet to start.
        obj->SetActive(true);
        game.world.Step();
    }

    // Makes an item of the given type with the rig's shared config, two metres to the player's
    // side and so clear of the baby in front of her.
    template <class T>
    T* Item(const char* name) {
        return hands.MakeItem<T>(name, &config, {2, 0.2f, 0});
    }
    // Takes one world step after the item is put in her hands, so a test that counts time has to
    // include it.
    void Carry(IPickable* item) {
        hands.hands->ForceHoldItem(item, true);
        game.world.Step();
    }
    // Compares addresses, so it asks about this very item and not its kind; with null it is true
    // when nothing is carried.
    bool Carries(IPickable* item) { return hands.data.CarryingItem() == item; }
    // Compare the result with a transition's clip, such as anim->sleep.clip, to check what the
    // baby is doing.
    const engine::AnimationClip* Clip() const { return anim->CurrentClip(); }

    // Declared first because members are built in this order: the world must exist before the
    // player's hands and before the constructor body creates objects.
    GameUi game;
    PlayerHands hands;
    PickableItemConfig config;
    // One config for each action, so the step that was completed names the action that completed
    // it. Components store the addresses of these members.
    QuestStepConfig pickStep, catchStep, thermometerStep, takeOffStep, powderStep, newDiaperStep, soapStep, showerStep,
        cleanStep, medicineStep, findStep, bringStep;
    engine::Material foamWhite, foamPink, mudMaterial;
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    // From here on the pointers are views of parts in the scene, filled by the constructor; the
    // rig does not delete them.
    PlayerMovement* movement = nullptr;
    Baby* baby = nullptr;
    BabyAnimation* anim = nullptr;
    BabyBathController* bath = nullptr;
    BabyDiaperChangeController* diaper = nullptr;
    BabySleepController* sleep = nullptr;
    BabyDrinkController* drink = nullptr;
    BabyFeverController* fever = nullptr;
    BabyWantToyController* wish = nullptr;
    BabyBubbleController* bubbles = nullptr;
    BabyDirtyPlayController* dirt = nullptr;
    BodyDiaper* bodyDiaper = nullptr;
    engine::BoxCollider* diaperCollider = nullptr;
    engine::Outline* diaperOutline = nullptr;
    engine::SceneObject* cleanDiaper = nullptr;
    engine::SceneObject* dirtyDiaper = nullptr;
    DirtyDiaper* dirtyDiaperTemplate = nullptr;
    engine::Particles* foam = nullptr;
    engine::MeshView* mud = nullptr;
};

}  // namespace test
