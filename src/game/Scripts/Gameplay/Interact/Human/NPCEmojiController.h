#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/core/Enum.h"
#include "engine/render/Particles.h"

// The emoji effects a character plays over its head.
class NPCEmojiController : public QLMonoBehaviour {
public:
    ENGINE_NESTED_ENUM(Emoji, int, Happy = 0, Sad = 1, Angry = 2, Sleepy = 3)

    // The effects of one emoji; one of them plays each time.
    struct EmojiData {
        std::vector<engine::Ref<engine::Particles>> emojiFxs;

        // One of the effects at random, or null when there are none.
        engine::Particles* GetFx() const;
        static void Describe(engine::Fields<EmojiData>& f);
    };

    SerializedDictionary<Emoji, EmojiData> emojiDataMap;

    // Plays one effect of the emoji; nothing when it has no data.
    void PlayEmoji(Emoji emoji);
    void Happy() { PlayEmoji(Emoji::Happy); }
    void Sad() { PlayEmoji(Emoji::Sad); }
    void Angry() { PlayEmoji(Emoji::Angry); }
    void Sleepy() { PlayEmoji(Emoji::Sleepy); }

    static void Describe(engine::Fields<NPCEmojiController>& f);
};
