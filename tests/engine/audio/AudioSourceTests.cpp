/*
 * Checks the gain an AudioSource sends to its voice and the moments it sends it, with a recording
 * device in place of real output. The source's volume, the gain of its mixer group and the
 * roll-off over distance end up as one number, which the device stores by voice. The parameterized
 * test covers that combination, and the last test covers mixer changes, clip changes and
 * destruction. In both, the device is declared before the scene and so is destroyed after it.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using Engine::AudioSource;

// What the source asked of its voice.
class RecordingDevice final : public Engine::IAudioDevice {
public:
    bool IsOpen() const override { return true; }
    std::shared_ptr<Engine::AudioClip> LoadClip(const std::filesystem::path&, const std::string&) override { return nullptr; }
    // Voices are numbered from 0, so the single source in each test owns voice 0, which the checks
    // look up directly.
    int OpenVoice() override { return _voices++; }
    // The clip is ignored and the voice counts as playing regardless, which lets the tests play
    // sources without loading a sound.
    void Play(int voice, std::shared_ptr<const Engine::AudioClip>, bool isLoop, float gain) override {
        Gains[voice] = gain;
        Loops[voice] = isLoop;
        Playing[voice] = true;
    }
    void Stop(int voice) override { Playing[voice] = false; }
    void SetGain(int voice, float gain) override { Gains[voice] = gain; }
    // The contains check has to come first, because at throws for a voice that was never played or
    // stopped.
    bool IsPlaying(int voice) const override { return Playing.contains(voice) && Playing.at(voice); }

    std::map<int, float> Gains;
    std::map<int, bool> Loops;
    std::map<int, bool> Playing;

private:
    int _voices = 0;
};

// Both volumes start at 0 dB, a factor of 1, so an expected gain depends only on what the test
// itself changes. The result is null if the JSON is refused, so callers assert on it.
std::shared_ptr<Engine::AudioMixer> Mixer() {
    std::string error;
    return Engine::AudioMixer::FromJson(nlohmann::ordered_json::parse(R"({
        "_groups": [{"_name": "Master", "_volume": "VolumeMaster"}, {"_name": "FX", "_parent": "Master", "_volume": "VolumeFx"}],
        "_parameters": {"VolumeMaster": 0.0, "VolumeFx": 0.0}})"),
                                        error);
}

// One set of inputs and the linear gain the voice should receive for it, compared with a tolerance
// of 0.001.
struct GainCase {
    const char* Name;
    float Volume;
    float FxDecibels;
    float SpatialBlend;
    Engine::Vector3 Position;
    float Expected;
};

class SourceGains : public ::testing::TestWithParam<GainCase> {
protected:
    RecordingDevice device;  // outlives the scene's sources
    Engine::Application application{"test"};
    Engine::Scene scene{application};
};

TEST_P(SourceGains, CombineVolumeGroupAndDistance) {
    const GainCase& gain = GetParam();
    auto mixer = Mixer();
    ASSERT_TRUE(mixer);
    mixer->SetFloat("VolumeFx", gain.FxDecibels);
    Engine::GameObject& object = scene.CreateGameObject("audio-FX");
    object.GetTransform().SetPosition(gain.Position);
    auto& source = object.AddComponent<AudioSource>(device);
    source.SetOutputGroup(mixer, mixer->FindGroup("FX"));
    source.SetSpatialBlend(gain.SpatialBlend);
    source.SetVolume(gain.Volume);
    source.SetLoop(true);
    source.Play();
    // With at, a voice that got no gain throws. Operator [] would insert 0 and let the silent
    // cases pass.
    EXPECT_NEAR(device.Gains.at(0), gain.Expected, 1e-3);
    EXPECT_TRUE(device.Loops.at(0));
}

// GroupHalves: -6.0206 dB is a factor of 0.5, and 0.8 * 0.5 = 0.4. GroupBoostStopsAtOne: 20 dB is
// a factor of 10, so 0.5 * 10 = 5 is capped to 1. PositionedRollsOffLinearly: 250.5 is midway
// between 1 and 500, so 0.5 fits a straight fall over that range. HalfBlendHalfRollOff: at 600 the
// positioned part is 0 and the flat part is 1, so an even blend gives 0.5.
INSTANTIATE_TEST_SUITE_P(AudioSource, SourceGains,
                         ::testing::Values(GainCase{"OwnVolume", 0.7F, 0.0F, 0.0F, {}, 0.7F},
                                           GainCase{"VolumeAboveOneIsOne", 1.5F, 0.0F, 0.0F, {}, 1.0F},
                                           GainCase{"GroupHalves", 0.8F, -6.0206F, 0.0F, {}, 0.4F},
                                           GainCase{"GroupSilences", 1.0F, -80.0F, 0.0F, {}, 0.0F},
                                           GainCase{"GroupBoostStopsAtOne", 0.5F, 20.0F, 0.0F, {}, 1.0F},
                                           GainCase{"FlatIgnoresDistance", 1.0F, 0.0F, 0.0F, {400.0F, 0.0F, 0.0F}, 1.0F},
                                           GainCase{"PositionedNearIsFull", 1.0F, 0.0F, 1.0F, {0.5F, 0.0F, 0.0F}, 1.0F},
                                           GainCase{"PositionedRollsOffLinearly", 1.0F, 0.0F, 1.0F, {0.0F, 250.5F, 0.0F}, 0.5F},
                                           GainCase{"PositionedFarIsSilent", 1.0F, 0.0F, 1.0F, {600.0F, 0.0F, 0.0F}, 0.0F},
                                           GainCase{"HalfBlendHalfRollOff", 1.0F, 0.0F, 0.5F, {600.0F, 0.0F, 0.0F}, 0.5F}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(AudioSource, FollowsTheMixerAtOnceAndStopsWhenDestroyedOrGivenAnotherClip) {
    RecordingDevice device;
    Engine::Application application{"test"};
    Engine::Scene scene{application};
    auto mixer = Mixer();
    ASSERT_TRUE(mixer);
    Engine::GameObject& object = scene.CreateGameObject("audio-FX");
    auto& source = object.AddComponent<AudioSource>(device);
    source.SetOutputGroup(mixer, mixer->FindGroup("FX"));
    source.SetVolume(0.5F);
    source.Play();
    // No frame is stepped between this change and the check, so the new gain must reach the voice
    // within the call.
    mixer->SetFloat("VolumeMaster", -80.0F);
    EXPECT_EQ(device.Gains.at(0), 0.0F);
    mixer->ClearFloat("VolumeMaster");
    EXPECT_EQ(device.Gains.at(0), 0.5F);

    // Setting a clip stops the voice even when the new clip is null.
    source.SetClip(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    scene.Destroy(object);
    // Destroy alone is not enough for the check below: the frame has to end before the source is
    // expected to be gone.
    scene.EndFrame();
    EXPECT_FALSE(device.IsPlaying(0));
    // A destroyed source no longer follows the mixer.
    device.Gains.clear();
    // Gains was emptied just before, so an entry after this call could come only from the
    // destroyed source.
    mixer->SetFloat("VolumeFx", -6.0F);
    EXPECT_TRUE(device.Gains.empty());
}

}  // namespace
