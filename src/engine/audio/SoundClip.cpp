/*
 * Fills a clip with decoded samples, either from a WAV file when the asset loads or directly from
 * code.
 */
#include "engine/audio/SoundClip.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// Skips OnLoaded, so such a clip needs no file; the caller owns it.
std::unique_ptr<SoundClip> SoundClip::FromPcm(std::string name, PcmData pcm) {
    auto clip = std::make_unique<SoundClip>();
    clip->name = std::move(name);
    clip->pcm_ = std::move(pcm);
    return clip;
}

void SoundClip::OnLoaded() {
    const std::string where = path + ": /file: ";
    if (file.empty()) throw ContentError(where + "a sound clip needs a WAV file");
    Content& content = Runtime::Current().GetContent();
    // An empty full path is reported just like a missing file.
    if (content.FullPath(file).empty() || !content.Exists(file)) throw ContentError(where + "no file '" + file + "'");
    std::string error;
    // Decoding failures stop the load, with the decoder's reason in the message.
    if (!DecodeWav(content.ReadText(file), pcm_, error)) throw ContentError(where + "'" + file + "': " + error);
}

void SoundClip::Describe(Fields<SoundClip>& f) {
    f.Inherit<Asset>();
    f("file", &SoundClip::file);
}

ENGINE_REGISTER(SoundClip);

}  // namespace engine
