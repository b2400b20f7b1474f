/*
 * Checks how asset paths become lookup keys and how files under a root folder are found through
 * them. ResourcePath::Key is tested alone against a table, then Resources is tested on real files
 * in a temporary folder, which are written before the Resources object is made. A load that is
 * refused or fails gives an empty result.
 */
#include "engine/assets/ResourcePath.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Folders are created first because an ofstream does not create them. The temporary stream closes
// at the end of its statement, so the text is on disk on return.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(ResourcePathTests, KeysAreLowerCaseAndUnsafePathsAreRefused) {
    struct Case {
        std::string Path;
        std::optional<std::string> Key;
    };
    // An empty optional means the path is refused. The last path needs its explicit length of 3,
    // since a plain literal would end at the null byte and test only "a".
    const std::vector<Case> cases{
        {"Configs/GamePlayConfig", "configs/gameplayconfig"},
        {"configs//StarterSetConfig/", "configs/startersetconfig"},
        {"/etc/passwd", std::nullopt},
        {"../secret", std::nullopt},
        {"Configs/../../x", std::nullopt},
        {"a\\b", std::nullopt},
        {"", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::ResourcePath::Key(c.Path), c.Key) << c.Path;
    }
}

TEST(ResourcesTests, FindsAssetsCaseInsensitivelyAndReportsMissingOrBrokenOnes) {
    Tessera::Tests::TempFolder folder;
    // "b" stands before "a" on purpose: a JSON type that sorts its members would fail the order
    // check below.
    WriteFile(folder.Path() / "Configs" / "GamePlayConfig.json", R"({"b":1,"a":2})");
    WriteFile(folder.Path() / "Configs" / "Broken.json", "{not json");
    WriteFile(folder.Path() / "Localization" / "text_en.txt", "hello");
    Engine::Resources resources(folder.Path());

    const auto config = resources.LoadJson("configs/gameplayCONFIG");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->begin().key(), "b");  // member order kept
    EXPECT_EQ(resources.LoadText("Localization/Text_EN"), "hello");

    Engine::LogCapture capture;
    EXPECT_FALSE(resources.LoadJson("Configs/Missing"));
    EXPECT_FALSE(resources.LoadJson("Configs/Broken"));
    EXPECT_FALSE(resources.LoadJson("../Configs/GamePlayConfig"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Configs/Missing"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "not valid JSON: Configs/Broken"));
}
