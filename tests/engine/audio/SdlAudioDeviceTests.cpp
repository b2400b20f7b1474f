/*
 * Plays generated tones through the SDL audio device and measures what comes out, using SDL's disk
 * driver in place of a sound card. Tests note the mixed-frame counter around each request, wait
 * until enough further frames are mixed, call Finish and only then measure level or silence in
 * chosen frame ranges. The later tests open the device either directly or in the background, with
 * a working and an unknown driver, and check that exactly one log line results. The driver is
 * chosen through an environment variable, so it must be set before the device opens.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/audio/ToneWav.h"
#include "tests/support/DiskAudioOutput.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Engine::SdlAudioDevice;
using Tessera::Tests::DiskAudioOutput;

constexpr DiskAudioOutput::Frame Block = SdlAudioDevice::BlockFrames;
// The RMS of a sine is its amplitude over the square root of two.
const double SineRms = 1.0 / std::sqrt(2.0);

// The device on SDL's disk driver with a tone file to play.
class DiskDevice : public ::testing::Test {
protected:
    void SetUp() override {
        EngineTests::WriteToneWav(tone, 0.5, 440.0, 0.5);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // an open device.
        ASSERT_TRUE(device.Open());
    }

    // Frames from `from` on, a whole second's worth of blocks later.
    DiskAudioOutput::Frame Settle(DiskAudioOutput::Frame from) {
        // Four blocks past the returned frame are mixed before the caller goes on, so a window of
        // two or three blocks from there ends before the next change is requested.
        DiskAudioOutput::WaitForMixed(device, from + 4 * Block);
        return from;
    }

    DiskAudioOutput output;  // before the device: it chooses the driver
    // Must precede tone, whose initialiser asks it for the path. Members are destroyed in reverse,
    // so the device goes before the folder and the output.
    Tessera::Tests::TempFolder folder;
    std::filesystem::path tone = folder.Path() / "Tone.wav";
    SdlAudioDevice device;
};

TEST_F(DiskDevice, APlayedClipReachesTheOutputAtItsGainAndEndsAfterItsLength) {
    const auto clip = device.LoadClip(tone, "Tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->LengthSeconds(), 0.5, 0.001);
    const int voice = device.OpenVoice();
    ASSERT_GE(voice, 0);

    // Read before Play, so every frame below this count was mixed before the request and must be
    // silent.
    const auto before = device.MixedFrames();
    device.Play(voice, clip, false, 0.5F);
    EXPECT_TRUE(device.IsPlaying(voice));
    // From one block after the request (the one being mixed may predate it) to the clip's end.
    const auto start = before + Block;
    // One second covers the 0.5 s clip and the 0.3 s of silence measured after it.
    DiskAudioOutput::WaitForMixed(device, before + DiskAudioOutput::Seconds(1.0));
    EXPECT_FALSE(device.IsPlaying(voice));
    output.Finish(device);

    EXPECT_EQ(output.Peak(0, before), 0) << "sound before anything played";
    // File amplitude 0.5 times gain 0.5 times 0.707 gives an RMS of about 0.177.
    EXPECT_NEAR(output.Rms(start, DiskAudioOutput::Seconds(0.3)), 0.5 * 0.5 * SineRms, 0.02);
    EXPECT_EQ(output.Peak(before + DiskAudioOutput::Seconds(0.5) + Block, DiskAudioOutput::Seconds(0.3)), 0)
        << "sound after the clip ended";
}

TEST_F(DiskDevice, AGainChangeIsHeardFromTheNextBlockAndZeroIsSilence) {
    const auto clip = device.LoadClip(tone, "Tone");
    ASSERT_NE(clip, nullptr);
    const int voice = device.OpenVoice();
    device.Play(voice, clip, true, 1.0F);
    const auto loud = Settle(device.MixedFrames() + Block);
    device.SetGain(voice, 0.25F);
    const auto quiet = Settle(device.MixedFrames() + Block);
    device.SetGain(voice, 0.0F);
    const auto silent = Settle(device.MixedFrames() + Block);
    // Comes after the silent stretch has been mixed, so that silence is owed to the zero gain and
    // not to the stop.
    device.Stop(voice);
    output.Finish(device);

    EXPECT_NEAR(output.Rms(loud, 2 * Block), 0.5 * SineRms, 0.02);
    // A quarter of the gain gives a quarter of the level: 0.25 * 0.5 * 0.707 is about 0.088,
    // against 0.354 at full gain.
    EXPECT_NEAR(output.Rms(quiet, 2 * Block), 0.25 * 0.5 * SineRms, 0.01);
    EXPECT_EQ(output.Peak(silent, 3 * Block), 0);
}

TEST_F(DiskDevice, AFileThatIsNoSoundLoadsNothingWithOneErrorLine) {
    std::ofstream(folder.Path() / "Broken.wav") << "RIFF, but no sound";
    Engine::LogCapture log;
    EXPECT_EQ(device.LoadClip(folder.Path() / "Broken.wav", "Broken"), nullptr);
    EXPECT_EQ(device.LoadClip(folder.Path() / "Missing.wav", "Missing"), nullptr);
    // One line for the undecodable file and one for the missing one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Sound Broken cannot be decoded"));
    // Playing nothing on a voice is stopping it.
    const int voice = device.OpenVoice();
    device.Play(voice, nullptr, false, 1.0F);
    EXPECT_FALSE(device.IsPlaying(voice));
}

// The two ways a device opens: at once, or aside while its caller goes on (the first question waits).
struct Opening {
    const char* Name;
    // A plain function pointer; the lambdas in the table convert to it because they capture
    // nothing.
    bool (*Open)(SdlAudioDevice& device);
};

const Opening Openings[] = {
    {"AtOnce", [](SdlAudioDevice& device) { return device.Open(); }},
    {"Aside",
     [](SdlAudioDevice& device) {
         device.StartOpening();
         // Asking is what makes the caller wait here, so both ways hand back a settled answer.
         return device.IsOpen();
     }},
};

class EitherOpening : public ::testing::TestWithParam<Opening> {};

TEST_P(EitherOpening, WithoutAnOutputItSaysSoOnceAndPlaysNothing) {
    // SDL knows no driver of this name, so opening its audio must fail on any machine.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Tessera::Tests::TempFolder folder;
    EngineTests::WriteToneWav(folder.Path() / "Tone.wav", 0.1);
    Engine::LogCapture log;
    SdlAudioDevice device;
    EXPECT_FALSE(GetParam().Open(device));
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.LoadClip(folder.Path() / "Tone.wav", "Tone"), nullptr);
    EXPECT_EQ(device.OpenVoice(), -1);
    // -1 is the "no voice" answer from OpenVoice. Callers may pass it on unchecked: these calls
    // must do nothing and log nothing, as the single-line check below also covers them.
    device.Play(-1, nullptr, true, 1.0F);
    device.SetGain(-1, 1.0F);
    EXPECT_FALSE(device.IsPlaying(-1));
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_EQ(log.Lines()[0].Level, Engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].Text.find("No audio device"), std::string::npos);
}

TEST_P(EitherOpening, OnTheDiskDriverItSaysSoOnceAndAClipIsHeard) {
    DiskAudioOutput output;
    Tessera::Tests::TempFolder folder;
    EngineTests::WriteToneWav(folder.Path() / "Tone.wav", 0.2, 440.0, 0.5);
    Engine::LogCapture log;
    SdlAudioDevice device;
    ASSERT_TRUE(GetParam().Open(device));
    const auto clip = device.LoadClip(folder.Path() / "Tone.wav", "Tone");
    const int voice = device.OpenVoice();
    ASSERT_GE(voice, 0);
    const auto before = device.MixedFrames();
    device.Play(voice, clip, false, 1.0F);
    DiskAudioOutput::WaitForMixed(device, before + DiskAudioOutput::Seconds(0.5));
    output.Finish(device);
    EXPECT_NEAR(output.Rms(before + Block, DiskAudioOutput::Seconds(0.1)), 0.5 * SineRms, 0.02);
    ASSERT_EQ(log.Lines().size(), 1U);
    EXPECT_EQ(log.Lines()[0].Level, Engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].Text, "Audio output open on SDL's disk driver");
}

// The suffix becomes part of the test name, so entries in the table need unique names made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(SdlAudioDevice, EitherOpening, ::testing::ValuesIn(Openings),
                         [](const ::testing::TestParamInfo<Opening>& opening) { return std::string(opening.param.Name); });

TEST(SdlAudioDevice, AnOpeningAsideThatNobodyAskedAboutEndsWithTheDevice) {
    const struct {
        const char* Driver;
        const char* Line;
    } cases[] = {{"disk", "Audio output open on SDL's disk driver"}, {"no-such-driver", "No audio device"}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Driver);
        DiskAudioOutput output;
        // Has to follow the construction of output, which chooses the disk driver itself and would
        // otherwise override this one.
        setenv("SDL_AUDIODRIVER", expected.Driver, 1);
        Engine::LogCapture log;
        {
            // The inner scope destroys the device while its opening may still be under way. The
            // destructor has to see it through, because the log line is expected right after the
            // scope.
            SdlAudioDevice device;
            device.StartOpening();
        }
        ASSERT_EQ(log.Lines().size(), 1U);
        EXPECT_NE(log.Lines()[0].Text.find(expected.Line), std::string::npos);
        // No audio subsystem may stay initialised, whether the opening succeeded or failed.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
    }
}

}  // namespace
