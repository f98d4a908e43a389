/*
 * Builds a player that a test can walk, jump and turn through scripted controls. The constructor
 * lays the floor, registers and enables three input actions, assembles the player while it is
 * inactive, then activates it and steps the world once, so a test starts with a player that has
 * already been through one step. After that a test feeds input through `Scripted()`, steps the
 * world itself, and reads the result from `Position()` and `Camera()`.
 */
#pragma once
#include <memory>
#include <string>

#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CharacterMover.h"
#include "engine/runtime/World.h"
#include "support/PhysicsScene.h"
#include "support/TestWorld.h"

namespace test {

// A walking player on a wide floor, built in code: a 1.8 m character mover with PlayerMovement,
// a camera holder at eye height, the Default and PianoSeat camera locations, and the Move, Jump
// and Look actions on scripted controls. Its look speed works out at one degree per unit of input.
class MovementRig {
public:
    explicit MovementRig(TestWorld& world) : world_(world) {
        Floor(60);
        move = &Action("Move", engine::InputActionType::Value);
        jump = &Action("Jump", engine::InputActionType::Button);
        look = &Action("Look", engine::InputActionType::Value);

        player = engine::CreateObject("Player");
        // Kept inactive until the controller, camera, limits, inputs and seats below are all set,
        // so the movement component never becomes active half wired.
        player->SetActive(false);
        mover = player->AddComponent<engine::CharacterMover>();
        mover->radius = 0.3f;
        mover->height = 1.8f;
        // Half the height of 1.8, so the mover spans y from 0 to 1.8 above the player's origin and
        // its feet are at the object's position.
        mover->center = {0, 0.9f, 0};
        holder = Child("CameraHolder", kEye);
        defaultSeat = Child("Default", kEye);
        pianoSeat = Child("PianoSeat", {0, 1.1f, 0.4f});

        movement = player->AddComponent<PlayerMovement>();
        movement->controller = mover;
        movement->cameraTrans = holder;
        movement->ForwardPoint = player;
        movement->CenterPoint = player;
        movement->vCamsContainer = player;
        movement->moveSpeed = 2;
        movement->rotateSpeed = 5;  // times the default camera speed 0.2
        movement->jumpForce = 16;
        movement->minRotateAngle = -80;
        movement->maxRotateAngle = 80;
        movement->moveInput = move;
        movement->jumpInput = jump;
        movement->lookInput = look;
        movement->camLocationMap.Set(VCamLocation::Default, defaultSeat);
        movement->camLocationMap.Set(VCamLocation::PianoSeat, pianoSeat);
        player->SetActive(true);
        world.Step();
    }

    engine::ScriptedInput& Scripted() { return engine::InputSystem::Get().Scripted(); }
    engine::Vec3 Position() const { return player->GetTransform().Position(); }
    engine::Transform& Camera() const { return holder->GetTransform(); }

    // Shared by the camera holder and the Default seat, which therefore start at the same place.
    static constexpr engine::Vec3 kEye{0, 1.6f, 0};

    engine::SceneObject* player = nullptr;
    engine::SceneObject* holder = nullptr;
    engine::SceneObject* defaultSeat = nullptr;
    engine::SceneObject* pianoSeat = nullptr;
    engine::CharacterMover* mover = nullptr;
    PlayerMovement* movement = nullptr;
    engine::InputAction* move = nullptr;
    engine::InputAction* jump = nullptr;
    engine::InputAction* look = nullptr;

private:
    // Makes an enabled action bound to the scripted control of the same name: "Jump" listens to
    // "<Scripted>/Jump", so tests must use these exact names.
    engine::InputAction& Action(const std::string& name, engine::InputActionType type) {
        auto a = std::make_unique<engine::InputAction>();
        a->name = name;
        a->actionType = type;
        a->bindings = {"<Scripted>/" + name};
        // The content takes over the action, and the rig keeps a plain pointer that it must not
        // delete.
        auto* raw = static_cast<engine::InputAction*>(world_.Runtime().GetContent().AddAsset(name, std::move(a)));
        raw->Enable();
        return *raw;
    }
    engine::SceneObject* Child(const std::string& name, const engine::Vec3& local) {
        engine::SceneObject* c = engine::CreateObject(name, &player->GetTransform());
        c->GetTransform().SetLocalPosition(local);
        return c;
    }

    // Held by reference, so the world must outlive the rig.
    TestWorld& world_;
};

}  // namespace test
