/*
 * Sets a trigger on request; the animator decides what follows from it.
 */
#include "Scripts/Utils/Helper/PopFadeAnimHelper.h"

#include "engine/content/Fields.h"

void PopFadeAnimHelper::OnCreate() {
    // An animator set in the content wins, and Play does nothing if neither is found.
    if (!animator) animator = GetComponent<engine::Animator>();
}

void PopFadeAnimHelper::Play() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Pop");
}

void PopFadeAnimHelper::Describe(engine::Fields<PopFadeAnimHelper>& f) {
    f("animator", &PopFadeAnimHelper::animator);
    f.Method("Play", &PopFadeAnimHelper::Play);
}

ENGINE_REGISTER(PopFadeAnimHelper);
