#pragma once
#include "engine/scene/Layers.h"

// Indexes of the physics layers the code uses, looked up by name in the project's layer table.
struct Layer {
    static int FPV() { return engine::Layers::NameToLayer("FPV"); }
    static int Interactable() { return engine::Layers::NameToLayer("Interactable"); }
    static int Wall() { return engine::Layers::NameToLayer("Wall"); }
    static int Ground() { return engine::Layers::NameToLayer("Ground"); }
    // The field and the layer are spelled differently.
    static int DashBoardScore() { return engine::Layers::NameToLayer("DartBoardScore"); }
    static int Default() { return engine::Layers::NameToLayer("Default"); }
    static int Sand() { return engine::Layers::NameToLayer("Sand"); }
    static int Preview() { return engine::Layers::NameToLayer("Preview"); }
    static int Ragdoll() { return engine::Layers::NameToLayer("Ragdoll"); }
};
