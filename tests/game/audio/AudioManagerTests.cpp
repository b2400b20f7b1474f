#include "common/resources/ResourcesManager.h"
#include "common/routines/RoutineRunner.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/Host.h"
#include "game/audio/AudioManager.h"
#include "game/configs/AudioClipConfig.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/PlayAudioClipMessage.h"
#include "game/profile/IGameSettings.h"
#include "tests/game/flow/BotSupport.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/DiskAudioOutput.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

namespace Msg = Tessera::Messages;
using Tessera::Audio::AudioManager;
using Tessera::Configs::AudioClipConfig;
using Tessera::Tests::DiskAudioOutput;
using Frame = DiskAudioOutput::Frame;

// The mixer works in whole blocks, so a change can be heard one block after the current position
// at the earliest.
constexpr Frame Block = Engine::SdlAudioDevice::BlockFrames;
constexpr double FrameSeconds = 1.0 / 60.0;

class Switches final : public Tessera::Profile::IGameSettings {
public:
    bool IsSoundOn() const override { return _isSoundOn; }
    void SetIsSoundOn(bool value) override {
        _isSoundOn = value;
        _changed.Raise();
    }
    bool IsMusicOn() const override { return _isMusicOn; }
    void SetIsMusicOn(bool value) override {
        _isMusicOn = value;
        _changed.Raise();
    }
    // The comfort settings have nothing to do with the sound.
    bool IsReducedMotion() const override { return false; }
    void SetIsReducedMotion(bool /*value*/) override {}
    bool IsRelaxedPace() const override { return false; }
    void SetIsRelaxedPace(bool /*value*/) override {}
    bool IsPieceMarks() const override { return false; }
    void SetIsPieceMarks(bool /*value*/) override {}
    bool IsHighContrast() const override { return false; }
    void SetIsHighContrast(bool /*value*/) override {}
    bool IsVibrationOn() const override { return false; }
    void SetIsVibrationOn(bool /*value*/) override {}
    int TextSizePercent() const override { return 100; }
    void SetTextSizePercent(int /*percent*/) override {}
    void Initialize() override {}
    Engine::Event<>& Changed() override { return _changed; }

private:
    bool _isSoundOn = true;
    bool _isMusicOn = true;
    Engine::Event<> _changed;
};

// Effect and Music differ in the last flag, which is what sends a clip down the music path with
// its single fading source.
std::shared_ptr<const AudioClipConfig> Effect(const char* clip, float volume = 0.8F) {
    return std::make_shared<const AudioClipConfig>("Effect", clip, volume, false, false);
}
std::shared_ptr<const AudioClipConfig> Music(const char* clip = "Sounds/BackgroundMusic", float volume = 0.5F) {
    return std::make_shared<const AudioClipConfig>("Music", clip, volume, false, true);
}

// The manager as the game builds it, on the headless host with SDL's disk
// driver and the shipped mixer and sounds; frames are stepped by hand.
class AudioManagerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.IsStarted());
        ASSERT_TRUE(host.GetAudio().IsOpen());
        auto& app = host.GetScene().CreateGameObject("App");
        runner = &app.AddComponent<Common::RoutineRunner>();
        resources = std::make_unique<Common::ResourcesManager>(host.GetResources(), host.GetTemplates(), host.GetScene());
        AudioManager::RegisterAssets(*resources, *host.GetRuntime());
        audio = std::make_unique<AudioManager>(*runner, *resources, switches, host.GetScene(), host.GetAudio(), requests);
        audio->Initialize();
    }

    // A fixed length per step makes frame counts exact: 60 frames are one second of game time at
    // time scale 1.
    void Frames(int count, double seconds = FrameSeconds) {
        for (int i = 0; i < count; ++i) {
            host.Step(seconds);
        }
    }
    Frame Mixed() { return host.GetAudio().MixedFrames(); }
    // The next block to be mixed starts after everything asked for so far.
    Frame Mark() { return Mixed() + Block; }
    // Waits for the mixer without stepping the game, so fades stand still meanwhile.
    void WaitFor(Frame frames) { DiskAudioOutput::WaitForMixed(host.GetAudio(), frames); }
    // Has to come before Rms() or Peak() is read; a test calls it once it wants no more sound.
    void Finish() { output.Finish(host.GetAudio()); }
    // The sources are root objects whose names start with "audio-". Idle ones are counted too, so
    // an unchanged count after a new request means that a source was reused.
    std::size_t Sources() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < host.GetScene().RootCount(); ++i) {
            count += host.GetScene().Root(i).Name().starts_with("audio-") ? 1 : 0;
        }
        return count;
    }

    DiskAudioOutput output;  // first: it chooses the driver
    Tessera::Tests::TempFolder data;
    Engine::Host host{{.Assets = Tessera::Tests::AssetsFolder(), .Data = data.Path()}};
    Switches switches;
    Engine::MessageBus requests;  // the game's bus, as far as sounds go
    Common::RoutineRunner* runner = nullptr;
    std::unique_ptr<Common::ResourcesManager> resources;
    std::unique_ptr<AudioManager> audio;
};

TEST_F(AudioManagerFixture, TheSwitchesSetTheMixersVolumesAtOnceOverMinusEightyToTwentyDecibels) {
    const Engine::AudioMixer& mixer = audio->Mixer();
    // With both switches on, the effects and music groups rest at 0 decibels. No frame is stepped
    // in this test, so the values must change inside the event.
    EXPECT_EQ(mixer.GetFloat("VolumeFx"), 0.0F);
    EXPECT_EQ(mixer.GetFloat("VolumeMusic"), 0.0F);
    switches.SetIsSoundOn(false);
    EXPECT_EQ(mixer.GetFloat("VolumeFx"), -80.0F);
    EXPECT_EQ(mixer.GetFloat("VolumeMusic"), 0.0F);
    switches.SetIsMusicOn(false);
    EXPECT_EQ(mixer.GetFloat("VolumeMusic"), -80.0F);
    switches.SetIsSoundOn(true);
    EXPECT_EQ(mixer.GetFloat("VolumeFx"), 0.0F);

    // The volume is clamped to 0..1 and mapped as -80 + 100 × volume: 0.5 gives -30, 0.8 gives 0
    // and 1 gives 20. Out of range, -1 ends at -80 and 3 at 20.
    const std::vector<std::pair<float, float>> volumes{{0.0F, -80.0F}, {0.5F, -30.0F},  {0.8F, 0.0F},
                                                       {1.0F, 20.0F},  {-1.0F, -80.0F}, {3.0F, 20.0F}};
    for (const auto& [volume, decibels] : volumes) {
        audio->SetVolume("VolumeMaster", volume);
        EXPECT_NEAR(*mixer.GetFloat("VolumeMaster"), decibels, 1e-4) << volume;
    }
}

TEST_F(AudioManagerFixture, SoundSwitchedOffIsSilenceInTheOutputFromTheNextBlock) {
    requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/LevelComplete"));
    const Frame playing = Mark();
    WaitFor(playing + 4 * Block);
    switches.SetIsSoundOn(false);
    const Frame off = Mark();
    WaitFor(off + DiskAudioOutput::Seconds(0.3));
    Finish();

    EXPECT_GT(output.Rms(playing, 4 * Block), 0.01) << "the jingle was not heard before the switch";
    EXPECT_EQ(output.Peak(off, DiskAudioOutput::Seconds(0.3)), 0) << "the jingle went on after the switch";
}

TEST_F(AudioManagerFixture, MusicStartsSilentAndFadesInToItsVolumeOverItsTimeInGameFrames) {
    requests.Publish<Msg::PlayAudioClipMessage>(Music());
    const Engine::AudioSource* music = audio->MusicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->IsLoop());
    // No frame has passed: the track plays at nothing.
    const Frame started = Mark();
    WaitFor(started + 8 * Block);

    std::vector<float> volumes;
    int frames = 0;
    while (audio->IsMusicFading() && frames < 600) {
        Frames(1);
        volumes.push_back(music->Volume());
        ++frames;
    }
    // 0.5 volume at 0.5 a second: one second of game time, with the frame a routine waits to begin and
    // one or two to land on the volume.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 63);
    for (std::size_t i = 1; i + 1 < volumes.size(); ++i) {
        EXPECT_NEAR(volumes[i] - volumes[i - 1], 0.5 * FrameSeconds, 1e-4) << "frame " << i;
    }
    EXPECT_EQ(music->Volume(), 0.5F);
    const Frame faded = Mark();
    WaitFor(faded + DiskAudioOutput::Seconds(1.0));
    Finish();

    EXPECT_EQ(output.Peak(started, 8 * Block), 0) << "music heard before its fade began";
    // The track's own level (synthesised at RMS 0.14) at half volume.
    EXPECT_NEAR(output.Rms(faded, DiskAudioOutput::Seconds(1.0)), 0.07, 0.03);
}

TEST_F(AudioManagerFixture, ASecondMusicRequestDuringAFadeIsDroppedAndOneAfterItFadesOverToTheNewTrack) {
    requests.Publish<Msg::PlayAudioClipMessage>(Music());
    Frames(10);
    requests.Publish<Msg::PlayAudioClipMessage>(Music("Sounds/LevelComplete", 1.0F));
    Frames(120);
    const Engine::AudioSource* music = audio->MusicSource();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(audio->IsMusicFading());
    EXPECT_EQ(music->Clip()->Name(), "Sounds/BackgroundMusic");
    EXPECT_EQ(music->Volume(), 0.5F);
    EXPECT_EQ(Sources(), 1U);

    requests.Publish<Msg::PlayAudioClipMessage>(Music("Sounds/Frozen", 0.25F));
    Frames(30);  // out at 0.5 a second: half-way
    EXPECT_EQ(music->Clip()->Name(), "Sounds/BackgroundMusic");
    EXPECT_NEAR(music->Volume(), 0.25F, 0.01F);
    Frames(70);  // the rest of the way out, and in to a quarter
    EXPECT_EQ(music->Clip()->Name(), "Sounds/Frozen");
    EXPECT_EQ(music->Volume(), 0.25F);
    EXPECT_EQ(Sources(), 1U);

    // No config: no music, at once.
    requests.Publish<Msg::PlayAudioClipMessage>(nullptr);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioManagerFixture, AClipPathThatLoadsNothingPlaysNothing) {
    Engine::LogCapture log;
    requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/Nothing"));
    requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/Nothing"));
    requests.Publish<Msg::PlayAudioClipMessage>(Effect(""));
    requests.Publish<Msg::PlayAudioClipMessage>(Music("Sounds/Nothing"));
    const Frame asked = Mark();
    Frames(90);
    WaitFor(asked + DiskAudioOutput::Seconds(0.3));
    Finish();

    EXPECT_EQ(output.Peak(0, output.MixedTotal()), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Sound not found: Sounds/Nothing"));
    // Only the music asked for a source: its own, kept silent.
    EXPECT_EQ(Sources(), 1U);
    EXPECT_FALSE(audio->MusicSource()->IsPlaying());
}

TEST_F(AudioManagerFixture, OverlappingEffectsEachGetASourceAndLaterOnesReuseThem) {
    for (int i = 0; i < 3; ++i) {
        requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/Drop"));
    }
    EXPECT_EQ(Sources(), 3U);
    Frames(12);  // 0.2 s of real time: the 0.12 s drop has ended on every source
    requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/Click"));
    requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/Click"));
    EXPECT_EQ(Sources(), 3U);
}

TEST_F(AudioManagerFixture, PausedGameTimeHoldsFadesAndAmbiencesButNotTheEndOfAnEffect) {
    requests.Publish<Msg::PlayAudioClipMessage>(Music());
    audio->PlayAmbience("Sounds/DeleteRow", false);
    requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/Drop"));
    EXPECT_EQ(Sources(), 3U);
    host.GetScene().GetMutableTime().SetTimeScale(0.0);
    Frames(120);
    EXPECT_TRUE(audio->IsMusicFading());
    EXPECT_EQ(audio->MusicSource()->Volume(), 0.0F);
    // The drop's source is idle again, the ambience's is not: one new source for the next effect.
    requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/Drop"));
    requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/Drop"));
    EXPECT_EQ(Sources(), 4U);
    // The same ambience is refused while it lasts.
    audio->PlayAmbience("Sounds/DeleteRow", false);
    EXPECT_EQ(Sources(), 4U);

    host.GetScene().GetMutableTime().SetTimeScale(1.0);
    Frames(70);
    EXPECT_FALSE(audio->IsMusicFading());
    audio->PlayAmbience("Sounds/DeleteRow", false);  // the first one ended with game time
    EXPECT_EQ(Sources(), 4U);
}

TEST_F(AudioManagerFixture, ClearingAmbienceStopsLoopsAndOneShotsAndHandsEachSourceBackOnce) {
    audio->PlayAmbience("Sounds/BackgroundMusic", true);
    audio->PlayAmbience("Sounds/DeleteRow", false);
    EXPECT_EQ(Sources(), 2U);
    audio->ClearAmbience();
    Frames(120);  // past the one-shot's length: its routine must not hand its source back again
    for (int i = 0; i < 3; ++i) {
        requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/LevelComplete"));
    }
    EXPECT_EQ(Sources(), 3U) << "a source was handed out twice";
    audio->PlayAmbience("Sounds/BackgroundMusic", true);
    EXPECT_EQ(Sources(), 4U);
}

TEST(AudioManagerWithoutDevice, RunsSilentAndQuiet) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Tessera::Tests::TempFolder data;
    Engine::LogCapture log;
    Engine::Host host({.Assets = Tessera::Tests::AssetsFolder(), .Data = data.Path()});
    ASSERT_TRUE(host.IsStarted());
    EXPECT_FALSE(host.GetAudio().IsOpen());
    auto& runner = host.GetScene().CreateGameObject("App").AddComponent<Common::RoutineRunner>();
    Common::ResourcesManager resources(host.GetResources(), host.GetTemplates(), host.GetScene());
    AudioManager::RegisterAssets(resources, *host.GetRuntime());
    Switches switches;
    Engine::MessageBus requests;
    AudioManager audio(runner, resources, switches, host.GetScene(), host.GetAudio(), requests);
    audio.Initialize();
    requests.Publish<Msg::PlayAudioClipMessage>(Music());
    requests.Publish<Msg::PlayAudioClipMessage>(Effect("Sounds/Drop"));
    switches.SetIsSoundOn(false);
    for (int i = 0; i < 90; ++i) {
        host.Step(FrameSeconds);
    }
    EXPECT_FALSE(audio.IsMusicFading());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0U);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No audio device"));
}

// The whole game on the disk driver: a merge made by dragging asks for its
// pop, and the pop is in the output.
TEST(AudioInPlay, AMergeAsksForItsPopAndItsSamplesReachTheOutput) {
    DiskAudioOutput output;
    Tessera::Tests::PlayWorld world;
    ASSERT_TRUE(world.IsStarted());
    FSM::Bootstrapper::Options options;
    options.Root.FixedSeed = 12345;
    options.Start = FSM::CommandLineStart::Request{&Tessera::GamePlay::GameMode::Stage(), true};
    Engine::LogCapture quiet;
    world.Boot(options);
    auto* stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr);
    world.Seconds(0.3);
    // No music: only what the play asks for from here on.
    world.Bus().Publish<Msg::PlayAudioClipMessage>(nullptr);

    struct Asked {
        std::string Clip;
        Frame At;
    };
    std::vector<Asked> asked;
    Engine::Subscription listening = world.Bus().Receive<Msg::PlayAudioClipMessage>([&](const Msg::PlayAudioClipMessage& message) {
        asked.push_back({message.Config() ? message.Config()->Clip() : "", world.Audio().MixedFrames() + Block});
        // The game waits here until the sound has been mixed (the longest of play, the rumble, is 0.55 s),
        // so the pop is alone in its part of the output.
        DiskAudioOutput::WaitForMixed(world.Audio(), asked.back().At + DiskAudioOutput::Seconds(0.6));
    });
    // A pop of its pitch: "Sounds/Merge" and two digits.
    const auto isPop = [](const Asked& sound) {
        const std::string_view prefix = "Sounds/Merge";
        return sound.Clip.size() == prefix.size() + 2 && sound.Clip.starts_with(prefix) &&
               std::isdigit(static_cast<unsigned char>(sound.Clip[prefix.size()])) &&
               std::isdigit(static_cast<unsigned char>(sound.Clip[prefix.size() + 1]));
    };
    auto& field = stage->GamePlayManager()->GameField().Field();
    for (int tries = 0; std::none_of(asked.begin(), asked.end(), isPop) && tries < 20; ++tries) {
        if (auto move = Tessera::Tests::MergeBot::Find(field)) {
            Tessera::Tests::MergeBot::Play(world, *stage->GameView(), *move);
        } else {
            world.Seconds(1.0);
        }
    }
    listening.Dispose();
    const auto pop = std::find_if(asked.begin(), asked.end(), isPop);
    ASSERT_NE(pop, asked.end()) << "no merge was made";
    output.Finish(world.Audio());

    EXPECT_GT(output.Rms(pop->At, DiskAudioOutput::Seconds(0.1)), 0.02) << "the pop was not heard";
}

}  // namespace
