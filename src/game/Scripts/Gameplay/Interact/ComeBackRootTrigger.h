#pragma once
#include "engine/scene/Component.h"

// A zone that arms the automatic return of items that enter it.
class ComeBackRootTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    static void Describe(engine::Fields<ComeBackRootTrigger>& f);
};
