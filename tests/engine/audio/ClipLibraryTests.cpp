/*
 * Checks that ClipLibrary finds sounds in two places, the shipped assets and a folder of generated
 * files, and decodes them through an SDL device. The fixture writes tones whose lengths tell the
 * files apart and then opens the device. Each test builds its own Resources and library on top, so
 * no loaded clip or remembered miss carries over between tests.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/LogCapture.h"
#include "tests/engine/audio/ToneWav.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// SDL's dummy driver: clips decode, nothing is heard.
class ClipLibraryFixture : public ::testing::Test {
protected:
    // This runs before SetUp opens the device, because SDL reads the variable when its audio
    // starts. The final 1 replaces a value that is already set.
    ClipLibraryFixture() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        std::filesystem::create_directories(shipped.Path() / "Sounds");
        std::filesystem::create_directories(generated.Path() / "Sounds");
        // The name Both exists in both folders: a length of 0.25 s shows that the shipped file
        // won, and 1.0 s would mean the generated one.
        EngineTests::WriteToneWav(shipped.Path() / "Sounds" / "Both.wav", 0.25);
        EngineTests::WriteToneWav(generated.Path() / "Sounds" / "Both.wav", 1.0);
        EngineTests::WriteToneWav(generated.Path() / "Sounds" / "Built.wav", 0.5);
        ASSERT_TRUE(device.Open());
    }

    Tessera::Tests::TempFolder shipped;
    Tessera::Tests::TempFolder generated;
    Engine::SdlAudioDevice device;
};

TEST_F(ClipLibraryFixture, FindsShippedSoundsFirstThenGeneratedOnesAndDecodesEachOnce) {
    const Engine::Resources resources(shipped.Path());
    Engine::ClipLibrary library(device, resources, generated.Path());
    // The lower-case request must still find Sounds/Both.wav.
    const auto both = library.Load("sounds/both");
    ASSERT_NE(both, nullptr);
    EXPECT_NEAR(both->LengthSeconds(), 0.25, 0.001);
    const auto built = library.Load("Sounds/Built");
    ASSERT_NE(built, nullptr);
    EXPECT_NEAR(built->LengthSeconds(), 0.5, 0.001);
    // The pointers are compared, so the second load has to return the clip already decoded, not an
    // equal copy.
    EXPECT_EQ(library.Load("Sounds/Built"), built);
}

TEST_F(ClipLibraryFixture, APathWithoutASoundIsLoggedOnceAndAnswersNothing) {
    const Engine::Resources resources(shipped.Path());
    Engine::ClipLibrary library(device, resources, generated.Path());
    Engine::LogCapture log;
    EXPECT_EQ(library.Load("Sounds/Nothing"), nullptr);
    // A repeated miss gives null again but must not add a second error line.
    EXPECT_EQ(library.Load("Sounds/Nothing"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Sound not found: Sounds/Nothing"));
}

TEST_F(ClipLibraryFixture, TheGamesSoundsAreBuiltWhereTheGameLooks) {
    const Engine::Resources resources(shipped.Path());
    // The fixture's shipped folder holds only Both.wav, so the sounds below have to exist in the
    // default folder before this test runs.
    Engine::ClipLibrary library(device, resources, Engine::ClipLibrary::DefaultFolder());
    Engine::LogCapture log;
    for (const char* sound : {"Sounds/Merge01", "Sounds/Merge24", "Sounds/Drop", "Sounds/LineArrive", "Sounds/DeleteRow", "Sounds/Confetti",
                              "Sounds/Frozen", "Sounds/LevelComplete", "Sounds/GameOver", "Sounds/Click", "Sounds/BackgroundMusic"}) {
        const auto clip = library.Load(sound);
        ASSERT_NE(clip, nullptr) << sound;
        EXPECT_GT(clip->LengthSeconds(), 0.03) << sound;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0U);
}

}  // namespace
