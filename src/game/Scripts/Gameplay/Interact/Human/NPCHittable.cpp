/*
 * Answers a hit with a sound and an angry face; either part is skipped when its reference is not
 * set.
 */
#include "Scripts/Gameplay/Interact/Human/NPCHittable.h"

#include "engine/content/Fields.h"

void NPCHittable::OnHit() {
    if (Sfx3D* source = sfx.Get()) source->Play(hitSound);
    if (NPCEmojiController* emoji = emojiController.Get()) emoji->Angry();
}

void NPCHittable::Describe(engine::Fields<NPCHittable>& f) {
    f("sfx", &NPCHittable::sfx)("hitSound", &NPCHittable::hitSound)("emojiController", &NPCHittable::emojiController);
}

ENGINE_REGISTER(NPCHittable);
