#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/UiGroup.h"

// The HUD's jump button, dimmed while the player cannot jump (told by the movement's jump channel).
class JumpButton : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiGroup> canvasGroup;

    void UpdateDisplayButton(bool canJump);

    static void Describe(engine::Fields<JumpButton>& f);
};
