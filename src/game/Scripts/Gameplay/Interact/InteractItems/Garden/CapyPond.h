#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The capybara's pond; for now only its place in the garden.
class CapyPond : public QLMonoBehaviour {
public:
    static void Describe(engine::Fields<CapyPond>& f);
};
