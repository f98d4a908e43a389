#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/UiImage.h"

// A bubble in the world over a character's head, showing one icon.
class MindBubble : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiImage> iconImg;

    // Replaces the icon (a sprite name of the game's sheets); nothing else changes.
    void SetIcon(const std::string& sprite);

    static void Describe(engine::Fields<MindBubble>& f);
};
