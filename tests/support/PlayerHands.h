#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Events/Events.h"
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace test {

// A carried device that is switched on and off (a hose, a vacuum cleaner).
class TestToggleItem : public BasicPickableItem, public IToggleable {
public:
    bool active = false;
    int toggles = 0;
    bool IsActive() override { return active; }
    void SetIsActive(bool value) override { active = value; }
    void Toggle() override {
        active = !active;
        ++toggles;
    }
};

// An item that must not leave the hands.
class TestStuckItem : public BasicPickableItem {
public:
    bool IsCanThrow() override { return false; }
};

// The player's hands over an InteractData with its channel: an animator that keeps the carry
// gestures' triggers so a test can read them, one hand container per carry type, and a record of
// every raise of the channel (the item carried at that moment).
class PlayerHands {
public:
    PlayerHands() {
        controller = std::make_unique<engine::AnimatorController>();
        for (const char* trigger : {"PickRightHand", "PickTwoHand", "Release"}) {
            engine::AnimatorParameter p;
            p.name = trigger;
            p.type = engine::AnimatorParameterType::Trigger;
            controller->parameters.push_back(p);
        }
        engine::AnimatorParameter index;
        index.name = "HandPickIndex";
        index.type = engine::AnimatorParameterType::Int;
        controller->parameters.push_back(index);
        engine::AnimatorLayer base;
        base.name = "Base";
        base.states.push_back(engine::AnimatorState{.name = "Idle"});
        controller->layers.push_back(base);
        controller->OnLoaded();

        playerObject = engine::CreateObject("Player");
        playerRef = playerObject;
        playerObject->SetActive(false);
        auto* animator = playerObject->AddComponent<engine::Animator>();
        animator->controller = controller.get();
        animation = playerObject->AddComponent<PlayerAnimation>();
        hands = playerObject->AddComponent<PlayerInteract>();
        hands->interactData = &data;
        for (CarryType type : {CarryType::RightHandLoose, CarryType::TwoHand}) {
            engine::SceneObject* c =
                engine::CreateObject(std::string("Hand ") + engine::EnumName(type), &playerObject->GetTransform());
            c->GetTransform().SetLocalPosition({0.3f, -0.2f, 0.5f});
            hands->carryItemContainerMap.push_back({type, c});
        }
        player = playerObject->AddComponent<Player>();
        playerObject->SetActive(true);
        data.SetPlayer(player);

        data.interactDataUpdateEvent = &channel;
        listenerObject = engine::CreateObject("Listener");
        listener = listenerObject->AddComponent<InteractDataEventListener>();
        listener->SetEnabled(false);
        listener->eventChannel = &channel;
        listener->SetEnabled(true);
        listener->onEventRaised.AddListener(this, [this](InteractData* d) { raisedWith.push_back(d->CarryingItem()); });
    }

    // The objects go first: they hold the animator controller, the data and the channel.
    ~PlayerHands() {
        if (engine::SceneObject* o = listenerObject.Get()) engine::DestroyImmediate(o);
        if (engine::SceneObject* o = playerRef.Get()) engine::DestroyImmediate(o);
    }
    PlayerHands(const PlayerHands&) = delete;
    PlayerHands& operator=(const PlayerHands&) = delete;

    engine::Animator& Animator() const { return *playerObject->GetComponent<engine::Animator>(); }
    bool Triggered(const char* trigger) const { return Animator().GetBool(trigger); }
    engine::Transform* Container(CarryType type) const { return hands->GetCarryItemContainer(type); }

    // A loose item with a box collider and a body, on the Interactable layer.
    template <class T = BasicPickableItem>
    T* MakeItem(const std::string& name, PickableItemConfig* config, const engine::Vec3& at = {0, 1, 2}) {
        engine::SceneObject* obj = engine::CreateObject(name);
        obj->SetActive(false);
        obj->GetTransform().SetPosition(at);
        obj->layer = 9;
        obj->AddComponent<engine::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        obj->AddComponent<engine::RigidBody>()->mass = 0.5f;
        obj->AddComponent<PhysicAgent>();
        T* item = obj->AddComponent<T>();
        item->ItemConfig = config;
        engine::CreateObject(name + " model", &obj->GetTransform())->layer = 9;
        obj->SetActive(true);
        return item;
    }

    InteractData data;
    InteractDataEvent channel;
    std::unique_ptr<engine::AnimatorController> controller;
    engine::SceneObject* playerObject = nullptr;
    Player* player = nullptr;
    PlayerAnimation* animation = nullptr;
    PlayerInteract* hands = nullptr;
    InteractDataEventListener* listener = nullptr;
    std::vector<IPickable*> raisedWith;

private:
    engine::Ref<engine::SceneObject> playerRef;
    engine::Ref<engine::SceneObject> listenerObject;
};

}  // namespace test
