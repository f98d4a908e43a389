/*
 * Shows one icon in a character's bubble by swapping the image's sprite; without an image nothing
 * happens.
 */
#include "Scripts/Gameplay/Interact/Human/MindBubble.h"

#include "engine/content/Fields.h"

void MindBubble::SetIcon(const std::string& sprite) {
    if (engine::UiImage* image = iconImg.Get()) image->sprite = sprite;
}

void MindBubble::Describe(engine::Fields<MindBubble>& f) { f("iconImg", &MindBubble::iconImg); }

ENGINE_REGISTER(MindBubble);
