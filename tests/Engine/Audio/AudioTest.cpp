/*
 * Checks the timing, looping, loudness and silencing of audio sources by rendering the mixer into
 * memory. The fixture connects its mixer, and Listen advances the game and renders one block a
 * step, so that game time and sound go forward together. Peak listens too, so measuring also takes
 * game time.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Mixer.h"
#include "Support/GameTest.h"

namespace Engine {
namespace {

class AudioTest : public GameTest {
protected:
    static constexpr size_t kSamplesPerStep = Mixer::kRate / 60 * Mixer::kChannels;

    AudioTest() { Audio::Connect(mixer); }

    AudioSource& NewSource() {
        AudioSource& source = GameObject::Create("source").AddComponent<AudioSource>();
        source.clip = clip;
        return source;
    }

    std::vector<float> Listen(double seconds) {
        std::vector<float> heard(std::lround(seconds * 60) * kSamplesPerStep);
        for (size_t at = 0; at < heard.size(); at += kSamplesPerStep) {
            Step();
            mixer->Render({&heard[at], kSamplesPerStep});
        }
        return heard;
    }

    // The larger swing to either side: samples from -0.8 to 0.5 give 0.8. The time must round to
    // one step at least, as an empty range has no minimum.
    float Peak(double seconds) {
        const auto [lowest, highest] = std::ranges::minmax(Listen(seconds));
        return std::max(-lowest, highest);
    }

    Asset<AudioClip> clip = LoadAsset<AudioClip>("Sound/Effect/success");
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};

TEST_F(AudioTest, AScheduledClipPlaysFromTheCallAndEndsOnTimeWithOrWithoutADevice) {
    for (const bool hasDevice : {true, false}) {
        mixer = std::make_shared<Mixer>();
        Audio::Connect(hasDevice ? mixer : nullptr);
        Time::SetScale(0.5f);
        AudioSource& source = NewSource();
        const double start = Time::UnscaledNow();
        source.Play(2);
        // 1.9 seconds of silence and 0.3 more pass the start at 2, so the pause falls 0.2 into the
        // clip; its 5 seconds are added to the expected end.
        EXPECT_EQ(Peak(1.9), 0);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_EQ(Peak(0.3) > 0.01f, hasDevice);
        source.Pause();
        StepSeconds(5);
        source.Resume();
        StepUntil([&] { return !source.IsPlaying(); });
        EXPECT_NEAR(Time::UnscaledNow() - start, 2 + 5 + clip->Length(), World::kStepSeconds);
    }
}

TEST_F(AudioTest, ALoopRepeatsToTheSample) {
    AudioSource& source = NewSource();
    source.loop = true;
    source.Play();
    const std::vector<float> heard = Listen(clip->Length() * 2 + 0.1);
    // Rounded to whole frames before the channels are multiplied in, so that a sample is compared
    // with one of its own channel.
    const size_t period = std::lround(clip->Length() * Mixer::kRate) * Mixer::kChannels;
    for (size_t i = 0; i < period; ++i) ASSERT_NEAR(heard[i], heard[i + period], 1e-3) << i;
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, ManySoundsAtOnceDoNotClip) {
    for (int i = 0; i < 30; ++i) NewSource().Play();
    EXPECT_THAT(Peak(clip->Length()), testing::AllOf(testing::Gt(0.9f), testing::Lt(1.0f)));
}

TEST_F(AudioTest, EveryWayOfSilencingIsHeard) {
    clip = LoadAsset<AudioClip>("Sound/Bgm/bgm_home");
    // Turning the listener down comes last, since it would silence the sources of the ways after
    // it too.
    const std::function<void(AudioSource&)> ways[] = {
        &AudioSource::Stop,
        &AudioSource::Pause,
        [](AudioSource& source) { source.mute = true; },
        [](AudioSource& source) { source.Object().Destroy(); },
        [](AudioSource&) { Audio::SetListenerVolume(0); },
    };
    for (const auto& silence : ways) {
        AudioSource& source = NewSource();
        source.Play();
        EXPECT_GT(Peak(0.5), 0.01f);
        silence(source);
        // Leaves out three steps in which the sound may fade; after them the output must be
        // exactly 0.
        Listen(0.05);
        EXPECT_EQ(Peak(0.5), 0);
    }
}

}  // namespace
}  // namespace Engine
