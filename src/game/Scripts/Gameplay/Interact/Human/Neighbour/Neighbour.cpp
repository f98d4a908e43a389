#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"

#include "engine/content/Fields.h"

void Neighbour::Init() { BaseNPC::Init(); }

void Neighbour::Describe(engine::Fields<Neighbour>& f) {
    f.Inherit<BaseNPC>();
    f("neighbourType", &Neighbour::neighbourType);
}

ENGINE_REGISTER(Neighbour);
