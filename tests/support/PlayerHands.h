/*
 * Assembles a player who can pick up, carry, use and throw items, without any game content. The
 * constructor builds the animator controller and clips in memory, wires the player while it is
 * inactive, and only then connects the interact data to a channel with a listener. `MakeItem` puts
 * items where the player's eye can reach them; a test then drives `hands` and checks the
 * animator's triggers, the item containers and `raisedWith`. The scene objects point into members
 * of this class, so its destructor has to remove them before those members go.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Events/Events.h"
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayer.h"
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
    // Does not count as a toggle, so a test can tell a direct set from a call to `Toggle`.
    void SetIsActive(bool value) override { active = value; }
    void Toggle() override {
        active = !active;
        ++toggles;
    }
};

// An item that must not leave the hands.
class TestStuckItem : public BasicPickableItem {
public:
    // Refuses the throw, for tests of what the hands do with an item they cannot let go.
    bool IsCanThrow() override { return false; }
};

// The player's hands over an InteractData with its channel: an animator that keeps the carry
// gestures' triggers so a test can read them, one hand container per carry type, and a record of
// every raise of the channel (the item carried at that moment).
class PlayerHands {
public:
    PlayerHands() {
        controller = std::make_unique<engine::AnimatorController>();
        // The triggers that tests read back through `Triggered`. A name missing here would not
        // exist as a parameter of this animator.
        for (const char* trigger : {"PickRightHand", "PickTwoHand", "Release"}) {
            engine::AnimatorParameter p;
            p.name = trigger;
            p.type = engine::AnimatorParameterType::Trigger;
            controller->parameters.push_back(p);
        }
        for (const char* trigger : {"HarvestRightHand", "HarvestTwoHand"}) {
            engine::AnimatorParameter p;
            p.name = trigger;
            p.type = engine::AnimatorParameterType::Trigger;
            controller->parameters.push_back(p);
        }
        const std::pair<const char*, engine::AnimatorParameterType> values[] = {
            {"HandPickIndex", engine::AnimatorParameterType::Int},
            {"HarvestPickIndex", engine::AnimatorParameterType::Int},
            {"IsRiding", engine::AnimatorParameterType::Bool},
            {"MoveIndex", engine::AnimatorParameterType::Float}};
        for (const auto& [name, type] : values) {
            engine::AnimatorParameter p;
            p.name = name;
            p.type = type;
            controller->parameters.push_back(p);
        }
        engine::AnimatorLayer base;
        base.name = "Base";
        // The only state, with no transitions, so no transition in this controller uses up a
        // trigger before a test reads it.
        base.states.push_back(engine::AnimatorState{.name = "Idle"});
        controller->layers.push_back(base);
        // Called by hand because the controller is built here and not loaded from content. It
        // comes after all parameters and the layer are in place.
        controller->OnLoaded();

        playerObject = engine::CreateObject("Player");
        playerRef = playerObject;
        // Stays inactive until the animator, the clips, the hands and the `Player` component are
        // all in place.
        playerObject->SetActive(false);
        auto* animator = playerObject->AddComponent<engine::Animator>();
        animator->controller = controller.get();
        playerObject->AddComponent<engine::ClipPlayer>();
        animation = playerObject->AddComponent<PlayerAnimation>();
        // The throw clip sends its throw event at 0.3 s of 0.8; the punch takes 0.5 s at speed 1.
        throwClip = MakeClip(0.8f, {{0.3f, "HandleThrow"}});
        animation->throwAnim = {throwClip.get(), 0.0f, 1.0f};
        punchClip = MakeClip(0.5f);
        animation->punch = {punchClip.get(), 0.0f, 1.0f};
        // Digging shares the punch clip, as hand washing shares the thermometer clip below, so
        // changing the length of one clip changes both gestures.
        animation->digging = {punchClip.get(), 0.0f, 1.0f};
        useClip = MakeClip(0.6f);
        animation->useThermometer = {useClip.get(), 0.0f, 1.0f};
        animation->washHandAnim = {useClip.get(), 0.0f, 1.0f};
        hands = playerObject->AddComponent<PlayerInteract>();
        hands->interactData = &data;
        // The eye looks along +z at the height items are made at.
        eye = engine::CreateObject("Eye", &playerObject->GetTransform());
        eye->GetTransform().SetLocalPosition({0, 1, 0});
        hands->raycastOrigin = eye;
        // Must match the layer 9 that `MakeItem` gives its objects, or the items would lie outside
        // this mask.
        hands->interactLayer = 1u << 9;
        // With the player at the origin the eye is at (0, 1, 0) and a default item at (0, 1, 2),
        // so the item is 2 away and within reach. An item placed beyond 3 is out of range.
        hands->interactRange = 3.0f;
        hands->throwDirection = eye;
        // Just these two carry types get a container; an item of another type has none in this
        // map.
        for (CarryType type : {CarryType::RightHandLoose, CarryType::TwoHand}) {
            engine::SceneObject* c =
                engine::CreateObject(std::string("Hand ") + engine::EnumName(type), &playerObject->GetTransform());
            c->GetTransform().SetLocalPosition({0.3f, -0.2f, 0.5f});
            hands->carryItemContainerMap.push_back({type, c});
        }
        player = playerObject->AddComponent<Player>();
        playerObject->SetActive(true);
        data.SetPlayer(player);

        // Connected after `SetPlayer`, and before the listener exists, so nothing from the setup
        // ends up in `raisedWith`.
        data.interactDataUpdateEvent = &channel;
        listenerObject = engine::CreateObject("Listener");
        listener = listenerObject->AddComponent<InteractDataEventListener>();
        // Switched off while its channel is assigned, so that it is enabled with the channel
        // already known.
        listener->SetEnabled(false);
        listener->eventChannel = &channel;
        listener->SetEnabled(true);
        // Stores the item carried at the moment of the raise, since asking the data later would
        // give the item of that later time. The pointers own nothing, so an item that has been
        // destroyed must not be used through them.
        listener->onEventRaised.AddListener(this, [this](InteractData* d) { raisedWith.push_back(d->CarryingItem()); });
    }

    // The objects go first: they hold the animator controller, the data and the channel.
    ~PlayerHands() {
        // Destroyed at once and not at some later point, because the members are freed as soon as
        // this body ends. An object that its ref no longer yields is skipped.
        if (engine::SceneObject* o = listenerObject.Get()) engine::DestroyImmediate(o);
        if (engine::SceneObject* o = playerRef.Get()) engine::DestroyImmediate(o);
    }
    // The scene objects hold the addresses of this instance's data, channel and clips, and the
    // listener's callback captures `this`; a copy would share the objects and destroy them too.
    PlayerHands(const PlayerHands&) = delete;
    PlayerHands& operator=(const PlayerHands&) = delete;

    engine::Animator& Animator() const { return *playerObject->GetComponent<engine::Animator>(); }
    // Triggers are read through the animator's bool getter.
    bool Triggered(const char* trigger) const { return Animator().GetBool(trigger); }
    engine::Transform* Container(CarryType type) const { return hands->GetCarryItemContainer(type); }

    // A clip that moves nothing, with events at times in seconds.
    static std::unique_ptr<engine::AnimationClip> MakeClip(float length,
                                                           std::vector<std::pair<float, const char*>> events = {}) {
        auto clip = std::make_unique<engine::AnimationClip>();
        clip->length = length;
        // Event times are not checked against the length, so keep them within it, as the throw
        // clip does with 0.3 of 0.8.
        for (const auto& [time, fn] : events) clip->events.push_back({.time = time, .function = fn});
        return clip;
    }

    // A loose item with a box collider and a body, on the Interactable layer.
    template <class T = BasicPickableItem>
    T* MakeItem(const std::string& name, PickableItemConfig* config, const engine::Vec3& at = {0, 1, 2}) {
        engine::SceneObject* obj = engine::CreateObject(name);
        // Inactive until the body, the collider and the config are set, so the item never becomes
        // active without its `config`.
        obj->SetActive(false);
        obj->GetTransform().SetPosition(at);
        obj->layer = 9;
        obj->AddComponent<engine::BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        obj->AddComponent<engine::RigidBody>()->mass = 0.5f;
        obj->AddComponent<PhysicAgent>();
        T* item = obj->AddComponent<T>();
        // Not owned by the item or by this class as far as this helper goes: the caller makes the
        // config and keeps it alive while the item is in use.
        item->ItemConfig = config;
        // The model child gets the same layer as its item, since setting the layer on the parent
        // above sets it for that object alone.
        engine::CreateObject(name + " model", &obj->GetTransform())->layer = 9;
        obj->SetActive(true);
        return item;
    }

    InteractData data;
    InteractDataEvent channel;
    std::unique_ptr<engine::AnimatorController> controller;
    std::unique_ptr<engine::AnimationClip> throwClip, punchClip, useClip;
    engine::SceneObject* eye = nullptr;
    engine::SceneObject* playerObject = nullptr;
    Player* player = nullptr;
    PlayerAnimation* animation = nullptr;
    PlayerInteract* hands = nullptr;
    InteractDataEventListener* listener = nullptr;
    std::vector<IPickable*> raisedWith;

private:
    // Refs beside the plain pointers, for the destructor to ask whether the objects are still
    // there.
    engine::Ref<engine::SceneObject> playerRef;
    engine::Ref<engine::SceneObject> listenerObject;
};

}  // namespace test
