/*
 * Plays one random particle effect for the emoji asked for, taken from a map of effect lists. An
 * emoji with no entry or an empty list plays nothing.
 */
#include "Scripts/Gameplay/Interact/Human/NPCEmojiController.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

engine::Particles* NPCEmojiController::EmojiData::GetFx() const {
    // Without this check an empty list would be indexed at an element that does not exist.
    if (emojiFxs.empty()) return nullptr;
    const int index = engine::Random::Global().Range(0, static_cast<int>(emojiFxs.size()));
    return emojiFxs[static_cast<size_t>(index)].Get();
}

void NPCEmojiController::EmojiData::Describe(engine::Fields<EmojiData>& f) { f("emojiFxs", &EmojiData::emojiFxs); }

void NPCEmojiController::PlayEmoji(Emoji emoji) {
    const EmojiData* data = emojiDataMap.Find(emoji);
    if (!data) return;
    if (engine::Particles* fx = data->GetFx()) fx->Play();
}

void NPCEmojiController::Describe(engine::Fields<NPCEmojiController>& f) {
    f("emojiDataMap", &NPCEmojiController::emojiDataMap);
}

ENGINE_REGISTER(NPCEmojiController);
