/*
 * Loads BuildConfig from the shipped assets and from small JSON files written to a temporary
 * folder, then checks the resulting values together with what was logged. Each load runs under a
 * LogCapture created just before it, so a silent load can be told from a reported fallback. The
 * table test adds one more rule: the captured lines must not repeat the secret part of the
 * address, even when that address is refused.
 */
#include "game/configs/BuildConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Tessera::Configs::BuildConfig;
using Tessera::Configs::EEnvironment;

TEST(BuildConfigTests, TheShippedBuildSendsNoExceptionReportAndTakesItsVersionFromTheBuild) {
    const Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture log;
    const auto config = BuildConfig::Load(resources, "0.1.0");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(config.Version(), "0.1.0");
    EXPECT_EQ(config.ExceptionLogUrl(), "");
    EXPECT_FALSE(config.BundleID().empty());
}

TEST(BuildConfigTests, ABrokenFieldIsReportedAndFallsBackWithoutTheAddressInTheLog) {
    struct Case {
        const char* Fields;  // the environment and the address; the rest is whole
        EEnvironment Environment;
        const char* Url;
        const char* Report;  // empty for none
    };
    // The first two rows are accepted as written, with https and with plain http. In the third,
    // lower-case "production" does not match, so the environment becomes Development. The last two
    // keep Test but end with an empty address, since a file: address and the number 7 are both
    // refused.
    for (const auto c : {
             Case{R"("Environment": "Production", "ExceptionLogUrl": "https://logs.example/inputs/secret-token/tag/t")",
                  EEnvironment::Production, "https://logs.example/inputs/secret-token/tag/t", ""},
             Case{R"("Environment": "Test", "ExceptionLogUrl": "http://127.0.0.1:8080/inputs/secret-token")", EEnvironment::Test,
                  "http://127.0.0.1:8080/inputs/secret-token", ""},
             Case{R"("Environment": "production", "ExceptionLogUrl": "")", EEnvironment::Development, "", "\"Environment\""},
             Case{R"("Environment": "Test", "ExceptionLogUrl": "file:///secret-token")", EEnvironment::Test, "", "\"ExceptionLogUrl\""},
             Case{R"("Environment": "Test", "ExceptionLogUrl": 7)", EEnvironment::Test, "", "\"ExceptionLogUrl\""},
         }) {
        Tessera::Tests::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "Configs");
        const std::string asset =
            std::string(R"({"BundleID": "org.tessera.game", "UseTutorial": true, "UseServer": false, )") + c.Fields + "}";
        // The unnamed stream closes at the end of the statement, so the text is written out before
        // Load reads it.
        std::ofstream(folder.Path() / "Configs/BuildConfig.json") << asset;
        const Engine::Resources resources(folder.Path());
        Engine::LogCapture log;
        const auto config = BuildConfig::Load(resources, "9.9");
        EXPECT_EQ(config.Environment(), c.Environment) << asset;
        EXPECT_EQ(config.ExceptionLogUrl(), c.Url) << asset;
        if (*c.Report == '\0') {
            EXPECT_TRUE(log.Lines().empty()) << asset;
        } else {
            // ASSERT ends the test on a wrong count, because the next line indexes the first
            // entry.
            ASSERT_EQ(log.Lines().size(), 1U) << asset;
            EXPECT_NE(log.Lines()[0].Text.find(c.Report), std::string::npos) << log.Lines()[0].Text;
        }
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.Text.find("secret-token"), std::string::npos) << line.Text;
        }
    }
}

}  // namespace
