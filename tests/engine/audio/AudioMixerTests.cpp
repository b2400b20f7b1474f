/*
 * Builds mixers from JSON and checks their gains, their parameters and the way malformed input is
 * turned down. Groups name their parent and their volume parameter, and a group's gain is the
 * product of the volumes along its chain of parents. FromJson answers bad input with null and a
 * reason, while Load logs the problem and still returns a mixer, one without groups.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/LogCapture.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

using Engine::AudioMixer;

// Malformed text makes the parser throw, so inputs in these tests must be valid JSON and can be
// wrong only in their structure.
nlohmann::ordered_json Parse(const char* text) {
    return nlohmann::ordered_json::parse(text);
}

// Master at -6 dB over FX and MUSIC, AMBIENCE without a volume of its own.
std::shared_ptr<AudioMixer> Tree() {
    std::string error;
    auto mixer = AudioMixer::FromJson(Parse(R"({
        "_groups": [{"_name": "Master", "_volume": "VolumeMaster"},
                    {"_name": "FX", "_parent": "Master", "_volume": "VolumeFx"},
                    {"_name": "AMBIENCE", "_parent": "Master"},
                    {"_name": "MUSIC", "_parent": "Master", "_volume": "VolumeMusic"}],
        "_parameters": {"VolumeMaster": -6.0, "VolumeFx": 0.0, "VolumeMusic": 0.0}})"),
                                      error);
    // This check records a failure but does not stop the test, so null can still be returned.
    // Callers assert on the pointer before using it.
    EXPECT_TRUE(mixer) << error;
    return mixer;
}

TEST(AudioMixer, AGroupsGainIsItsOwnVolumeTimesEveryAncestors) {
    auto mixer = Tree();
    ASSERT_TRUE(mixer);
    // Decibels become a linear factor as 10^(dB/20), so -6 dB is about 0.501. AMBIENCE has no
    // volume of its own and gets exactly this factor.
    const float master = std::pow(10.0F, -6.0F / 20.0F);
    EXPECT_NEAR(mixer->Gain(mixer->FindGroup("AMBIENCE")), master, 1e-5);
    ASSERT_TRUE(mixer->SetFloat("VolumeFx", 6.0F));
    // +6 dB is a factor of about 1.995, and times Master's 0.501 that gives 1.0.
    EXPECT_NEAR(mixer->Gain(mixer->FindGroup("FX")), 1.0F, 1e-2);
    EXPECT_NEAR(mixer->Gain(mixer->FindGroup("MUSIC")), master, 1e-5);
    // The bottom of the range is silence, not a whisper: a switched-off sound is off.
    ASSERT_TRUE(mixer->SetFloat("VolumeMusic", AudioMixer::SilentDecibels));
    EXPECT_EQ(mixer->Gain(mixer->FindGroup("MUSIC")), 0.0F);
    // By the formula alone -90 dB would be about 0.00003, but the result must be exactly zero. FX
    // is still at +6 dB here, so the zero has to come down from Master.
    ASSERT_TRUE(mixer->SetFloat("VolumeMaster", -90.0F));
    EXPECT_EQ(mixer->Gain(mixer->FindGroup("FX")), 0.0F);
    // An index of -1 names no group and leaves a sound at full gain.
    EXPECT_EQ(mixer->Gain(-1), 1.0F);
}

TEST(AudioMixer, ParametersChangeTellTheirListenersAndClearBackToTheAssetsValue) {
    auto mixer = Tree();
    ASSERT_TRUE(mixer);
    int changes = 0;
    auto listening = mixer->Changed.Subscribe([&] { ++changes; });
    EXPECT_TRUE(mixer->SetFloat("VolumeMaster", 10.0F));
    EXPECT_EQ(mixer->GetFloat("VolumeMaster"), 10.0F);
    EXPECT_TRUE(mixer->ClearFloat("VolumeMaster"));
    EXPECT_EQ(mixer->GetFloat("VolumeMaster"), -6.0F);
    // One change comes from the set and one from the clear. The refused calls below must not add
    // to the count.
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(mixer->SetFloat("VolumeNothing", 0.0F));
    EXPECT_FALSE(mixer->ClearFloat("VolumeNothing"));
    EXPECT_EQ(mixer->GetFloat("VolumeNothing"), std::nullopt);
    EXPECT_EQ(changes, 2);
}

// Name labels the test case, Json is well-formed text with a wrong structure, and Reason is a
// piece of text the error must contain.
struct BrokenMixer {
    const char* Name;
    const char* Json;
    const char* Reason;
};

class BrokenMixers : public ::testing::TestWithParam<BrokenMixer> {};

TEST_P(BrokenMixers, AreRefusedWithTheirReason) {
    std::string error;
    EXPECT_EQ(AudioMixer::FromJson(Parse(GetParam().Json), error), nullptr);
    // Matching only a part lets the wording of a message change as long as it still names the part
    // at fault.
    EXPECT_NE(error.find(GetParam().Reason), std::string::npos) << error;
}

// ParentAfterChild does contain the Master group, but after its child: a parent has to stand
// earlier in the array than the groups that name it. The last argument turns Name into the test's
// name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    AudioMixer, BrokenMixers,
    ::testing::Values(BrokenMixer{"NoParameters", R"({"_groups": []})", "_parameters"},
                      BrokenMixer{"ParameterNotANumber", R"({"_parameters": {"V": "loud"}, "_groups": []})", "parameter V"},
                      BrokenMixer{"NoGroups", R"({"_parameters": {}})", "_groups"},
                      BrokenMixer{"GroupWithoutName", R"({"_parameters": {}, "_groups": [{"_volume": "V"}]})", "_name"},
                      BrokenMixer{"ParentAfterChild",
                                  R"({"_parameters": {}, "_groups": [{"_name": "FX", "_parent": "Master"}, {"_name": "Master"}]})",
                                  "parent"},
                      BrokenMixer{"VolumeNotAParameter", R"({"_parameters": {}, "_groups": [{"_name": "FX", "_volume": "V"}]})", "volume"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(AudioMixer, TheShippedMixerHasTheGamesGroupsAndVolumes) {
    const Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture log;
    const auto mixer = AudioMixer::Load(resources, "mixer/AudioMixer");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0U);
    for (const char* group : {"Master", "FX", "AMBIENCE", "MUSIC"}) {
        EXPECT_GE(mixer->FindGroup(group), 0) << group;
        // With each volume at 0 dB the factors are all 10^0 = 1, so the product is exactly 1.
        EXPECT_EQ(mixer->Gain(mixer->FindGroup(group)), 1.0F) << group;
    }
    for (const char* parameter : {"VolumeMaster", "VolumeFx", "VolumeMusic"}) {
        EXPECT_EQ(mixer->GetFloat(parameter), 0.0F) << parameter;
    }
}

TEST(AudioMixer, AMissingOrBrokenAssetIsLoggedAndGivesAMixerWithoutGroups) {
    Tessera::Tests::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "mixer");
    // This file parses as JSON, but its group has a number where a name belongs. The other path
    // has no file at all, and both must end the same way.
    std::ofstream(folder.Path() / "mixer" / "Broken.json") << R"({"_parameters": {}, "_groups": [{"_name": 3}]})";
    const Engine::Resources resources(folder.Path());
    for (const char* path : {"mixer/Broken", "mixer/Missing"}) {
        // A new capture for each path keeps the messages of the two loads apart.
        Engine::LogCapture log;
        const auto mixer = AudioMixer::Load(resources, path);
        ASSERT_NE(mixer, nullptr);
        EXPECT_TRUE(mixer->Groups().empty());
        EXPECT_EQ(mixer->Gain(mixer->FindGroup("FX")), 1.0F);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("Audio mixer ") + path + " is unusable")) << path;
    }
}

}  // namespace
