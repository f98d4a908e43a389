#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

// Plays the "Pop" animation of an animator (the coffee machine's cup).
class PopFadeAnimHelper : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

    void Play();
    void OnCreate() override;
    static void Describe(engine::Fields<PopFadeAnimHelper>& f);
};
