/*
 * Tests sound from generated tones. MakeWav builds WAV bytes, Tone decodes them into a SoundClip,
 * and a SoundSource plays it through AudioSystem to a backend. With the null backend, Plays keeps
 * the record of started sounds while Voices holds those still live, and tests read both after
 * stepping the world in 0.02 s frames. One test swaps in an OpenAL loopback backend and measures
 * the samples it renders; another loads clips from content files and checks the errors for broken
 * ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundListener.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// A WAV file's bytes: `frames` frames of a 440 Hz tone.
std::string MakeWav(int frequency, int channels, int bits, int frames) {
    std::string data;
    for (int i = 0; i < frames * channels; ++i) {
        // Integer division turns the sample index into a frame index, so the channels of a frame
        // get the same value: with 2 channels, i = 4 and i = 5 are both frame 2.
        const double v = 0.5 * std::sin(2 * M_PI * 440.0 * (i / channels) / frequency);
        if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128; 16-bit ones are signed and
            // stored low byte first.
            data.push_back(static_cast<char>(static_cast<uint8_t>(128 + std::lround(v * 127))));
        } else {
            const auto s = static_cast<int16_t>(std::lround(v * 32767));
            data.push_back(static_cast<char>(s & 0xff));
            data.push_back(static_cast<char>((s >> 8) & 0xff));
        }
    }
    const auto u32 = [](uint32_t x) {
        return std::string{static_cast<char>(x & 0xff), static_cast<char>((x >> 8) & 0xff),
                           static_cast<char>((x >> 16) & 0xff), static_cast<char>((x >> 24) & 0xff)};
    };
    const auto u16 = [](uint16_t x) { return std::string{static_cast<char>(x & 0xff), static_cast<char>(x >> 8)}; };
    // A block is one frame across its channels: 2 channels of 8 bits make 2 bytes. The byte rate
    // in the header is the frequency times this.
    const int block = channels * bits / 8;
    // The leading 1 is the format tag for plain PCM.
    std::string fmt = u16(1) + u16(static_cast<uint16_t>(channels)) + u32(frequency) + u32(frequency * block) +
                      u16(static_cast<uint16_t>(block)) + u16(static_cast<uint16_t>(bits));
    // 16 is the size of fmt: 2 + 2 + 4 + 4 + 2 + 2 bytes. The RIFF size below counts what follows
    // it, which is exactly this body.
    std::string body =
        "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

// Mono and 16-bit: 0.1 s at the default 8000 Hz makes 800 frames. The caller owns the clip, while
// sources are given a raw pointer to it.
std::unique_ptr<SoundClip> Tone(const std::string& name, double seconds, int frequency = 8000) {
    PcmData pcm;
    pcm.frequency = frequency;
    std::string error;
    DecodeWav(MakeWav(frequency, 1, 16, static_cast<int>(seconds * frequency)), pcm, error);
    return SoundClip::FromPcm(name, std::move(pcm));
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        speaker = CreateObject("Speaker")->AddComponent<SoundSource>();
        bang = Tone("Bang", 0.1);
        music = Tone("Music", 0.3);
    }
    // Dereferences the pointer unchecked, so it suits tests that keep the null backend a new
    // TestWorld starts with.
    NullAudioBackend& Null() { return *AudioSystem::Get().Null(); }

    test::TestWorld world;
    SoundSource* speaker = nullptr;
    std::unique_ptr<SoundClip> bang, music;
};

TEST_F(AudioTest, AOneShotPlaysAndEndsAfterItsLengthInGameTime) {
    speaker->PlayOnce(bang.get());
    EXPECT_TRUE(speaker->IsPlaying());
    world.Step(4);  // 0.08 s
    EXPECT_TRUE(speaker->IsPlaying());
    // The fifth frame brings the time to 0.1 s, the clip's length, which ends the voice. The play
    // record stays after the voice has gone.
    world.Step();
    EXPECT_FALSE(speaker->IsPlaying());
    EXPECT_TRUE(Null().Voices().empty());
    ASSERT_EQ(Null().Plays().size(), 1u);
    EXPECT_EQ(Null().Plays()[0].clip, "Bang");
    EXPECT_EQ(Null().Plays()[0].source, "Speaker");
}

TEST_F(AudioTest, OneShotsOverlapAndStopEndsThemAll) {
    speaker->clip = music.get();
    speaker->Play();
    speaker->PlayOnce(bang.get());
    speaker->PlayOnce(bang.get());
    // One-shots get voices of their own and do not replace the source's main clip: 1 + 2 = 3.
    EXPECT_EQ(Null().Voices().size(), 3u);
    speaker->Stop();
    EXPECT_FALSE(speaker->IsPlaying());
    EXPECT_TRUE(Null().Voices().empty());
}

TEST_F(AudioTest, VolumesMultiply) {
    struct Case {
        float volume, scale, master;
        bool mute;
        float gain;
    };
    // The gain is volume x scale x master, for example 0.5 x 0.8 x 0.5 = 0.2. Muting brings it to
    // 0, but the play is still made and recorded.
    const Case cases[] = {
        {1, 1, 1, false, 1},          {0.5f, 1, 1, false, 0.5f},
        {0.5f, 0.8f, 1, false, 0.4f}, {0.5f, 0.8f, 0.5f, false, 0.2f},
        {0.5f, 0.8f, 0.5f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " x " << c.scale << " x " << c.master);
        // Drops the records of earlier cases, so that Plays()[0] belongs to this one.
        Null().ClearPlays();
        speaker->volume = c.volume;
        speaker->mute = c.mute;
        SoundListener::SetVolume(c.master);
        speaker->PlayOnce(bang.get(), c.scale);
        ASSERT_EQ(Null().Plays().size(), 1u);
        EXPECT_NEAR(Null().Plays()[0].settings.gain, c.gain, 1e-6);
        speaker->Stop();
    }
}

TEST_F(AudioTest, AVolumeChangeReachesAVoiceThatIsPlaying) {
    speaker->clip = music.get();
    speaker->Play();
    speaker->volume = 0.25f;
    world.Step();
    // Still one voice: the new volume goes to the sound already playing instead of starting
    // another.
    ASSERT_EQ(Null().Voices().size(), 1u);
    EXPECT_FLOAT_EQ(Null().Voices().begin()->second.settings.gain, 0.25f);
}

TEST_F(AudioTest, ALoopingSourceKeepsPlayingAndPauseHoldsItsTime) {
    speaker->clip = music.get();
    speaker->loop = true;
    speaker->Play();
    world.Step(40);  // 0.8 s of a 0.3 s clip
    EXPECT_TRUE(speaker->IsPlaying());
    // 0.8 s is two loops of 0.3 s and 0.2 s into the third.
    EXPECT_NEAR(speaker->Time(), 0.2f, 1e-4);

    speaker->Pause();
    world.Step(10);
    EXPECT_FALSE(speaker->IsPlaying());
    EXPECT_TRUE(speaker->IsPaused());
    EXPECT_NEAR(speaker->Time(), 0.2f, 1e-4);
    // A paused sound keeps its voice although IsPlaying is false, so begin() has something to
    // point at.
    EXPECT_TRUE(Null().Voices().begin()->second.paused);
    speaker->Resume();
    EXPECT_TRUE(speaker->IsPlaying());
    world.Step(5);
    // 0.2 s + 5 x 0.02 s = 0.3 s, the clip's full length, which wraps to 0.
    EXPECT_NEAR(speaker->Time(), 0.0f, 1e-4);

    speaker->SetEnabled(false);
    EXPECT_FALSE(speaker->IsPlaying());
}

TEST_F(AudioTest, PitchSpeedsPlayTimeAndTimeScaleDoesNot) {
    speaker->clip = music.get();
    speaker->pitch = 2;
    // Scaled time stands still at 0, yet the sound goes on: 7 frames reach 0.28 s of the 0.3 s
    // clip and the eighth passes its end.
    Time::SetTimeScale(0);
    speaker->Play();
    world.Step(7);  // 0.14 s of frames is 0.28 s of clip
    EXPECT_TRUE(speaker->IsPlaying());
    world.Step();
    EXPECT_FALSE(speaker->IsPlaying());
}

TEST_F(AudioTest, PositionalGainFallsWithDistanceAndBlendsWithFlat) {
    SceneObject* ear = CreateObject("Ear");
    ear->AddComponent<SoundListener>();
    struct Case {
        float distance, blend, gain;
    };
    // The positional gain is minDistance / distance, with the distance held between 1 and 500: 4 m
    // gives 0.25, and 1000 m counts as 500 and gives 0.002. The blend mixes that with a flat 1:
    // 0.5 x 1 + 0.5 x 0.25 = 0.625.
    const Case cases[] = {{0.5f, 1, 1}, {1, 1, 1}, {4, 1, 0.25f}, {4, 0.5f, 0.625f}, {4, 0, 1}, {1000, 1, 0.002f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m, blend " << c.blend);
        speaker->GetTransform().SetPosition({0, 0, c.distance});
        speaker->spatialBlend = c.blend;
        speaker->minDistance = 1;
        speaker->maxDistance = 500;
        EXPECT_NEAR(speaker->GainFor(), c.gain, 1e-6);
    }
}

TEST(SoundClipTest, ClipsLoadFromWavFilesInContent) {
    test::TempDir dir;
    dir.Write("audio/a.wav", MakeWav(22050, 1, 16, 11025));
    dir.Write("audio/b.wav", MakeWav(8000, 2, 8, 4000));
    dir.Write("audio/bad.wav", "RIFF....WAVEjunk");
    dir.Write("audio/clips.json", R"({"assets": {
        "a": {"type": "SoundClip", "file": "audio/a.wav"},
        "b": {"type": "SoundClip", "file": "audio/b.wav"},
        "bad": {"type": "SoundClip", "file": "audio/bad.wav"},
        "missing": {"type": "SoundClip", "file": "audio/none.wav"}}})");
    test::TestWorld world({.contentDir = dir.Path()});
    Content& content = world.Runtime().GetContent();

    // Clips a and b load although the same file lists two broken ones, so a broken clip does not
    // spoil its neighbours.
    auto* a = content.Load<SoundClip>("audio/clips.json#a");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->Length(), 0.5f);
    EXPECT_EQ(a->Frequency(), 22050);
    auto* b = content.Load<SoundClip>("audio/clips.json#b");
    EXPECT_EQ(b->Channels(), 2);
    EXPECT_FLOAT_EQ(b->Length(), 0.5f);
    // Sample 4 of interleaved stereo is the first channel of frame 2. The tolerance covers 8-bit
    // rounding, whose steps are 1/128, about 0.008.
    EXPECT_NEAR(b->Pcm().samples[4] / 32768.0, 0.5 * std::sin(2 * M_PI * 440.0 * 2 / 8000), 0.01);

    // A source in a scene plays its clip when enabled.
    world.Build(std::string(R"({"name": "Radio", "components": [
        {"type": "SoundSource", "clip": {"$asset": "audio/clips.json#a"}, "loop": true, "playOnEnable": true, "volume": 0.5}]})"));
    ASSERT_EQ(AudioSystem::Get().Null()->Plays().size(), 1u);
    EXPECT_EQ(AudioSystem::Get().Null()->Plays()[0].source, "Radio");
    EXPECT_TRUE(AudioSystem::Get().Null()->Plays()[0].settings.loop);

    for (const char* broken : {"bad", "missing"}) {
        try {
            content.LoadAsset(std::string("audio/clips.json#") + broken);
            ADD_FAILURE() << broken << " loaded";
        } catch (const ContentError& e) {
            // The message has to name the asset and its field, not just the WAV file.
            EXPECT_NE(std::string(e.what()).find("audio/clips.json#" + std::string(broken) + ": /file"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(OpenALTest, ChoosingOpenALWithoutADeviceFallsBackToNullWithOneLogLine) {
    // OpenAL Soft reads this variable to choose its output drivers, so it is set before a device
    // is opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    test::TestWorld world;
    // Created after the world, so that lines logged at start-up are not counted.
    LogCapture log;
    EXPECT_FALSE(AudioSystem::Get().UseOpenAL("no such device"));
    EXPECT_NE(AudioSystem::Get().Null(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sound is off"));
}

// Peak of the left and right channels over the rendered frames.
int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    // Widened to int before abs, since the 32768 that comes from -32768 does not fit in int16_t.
    // With no samples the peak is 0.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(OpenALTest, PositionalGainFallsWithDistanceOnTheOpenALPath) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    test::TestWorld world;
    std::string error;
    auto backend = OpenALBackend::OpenLoopback(8000, error);
    if (!backend) GTEST_SKIP() << "no OpenAL device: " << error;
    // Taken before the move: AudioSystem owns the backend afterwards, and this pointer still
    // reaches it for Render.
    OpenALBackend* al = backend.get();
    AudioSystem::Get().SetBackend(std::move(backend));

    CreateObject("Ear")->AddComponent<SoundListener>();
    auto* source = CreateObject("Radio")->AddComponent<SoundSource>();
    auto tone = Tone("Tone", 1.0);
    source->clip = tone.get();
    source->loop = true;
    source->spatialBlend = 1;

    std::vector<int> peaks;
    for (float distance : {1.0f, 4.0f}) {
        source->GetTransform().SetPosition({0, 0, distance});
        source->Play();
        world.Step();
        al->Render(800);  // OpenAL takes a new voice's settings from its second mix on
        // 800 frames at 8000 Hz are 0.1 s, or 44 periods of the 440 Hz tone, enough to catch its
        // peak.
        peaks.push_back(Peak(al->Render(800)));
        source->Stop();
    }
    // Rules out near silence before the peaks are compared, as a ratio of two tiny values would
    // say nothing. Going from 1 m to 4 m should leave a quarter.
    EXPECT_GT(peaks[0], 1000);
    EXPECT_NEAR(static_cast<double>(peaks[1]) / peaks[0], 0.25, 0.05);
}

}  // namespace
