#include "engine/assets/GameFolders.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Kind = Engine::GameFolders::Kind;

// A machine with an installed copy below prefix/, a folder named by an
// environment variable and a build tree, each there or not.
struct Machine {
    Tessera::Tests::TempFolder Root;
    // Read through a captured this at each lookup, so changes made after Folders() still count.
    // The Machine must therefore stay in place and outlive the GameFolders made from it.
    std::map<std::string, std::string> Variables;

    std::filesystem::path Installed(Kind kind) const {
        // Spelled without dots, while the search starts from bin and ../share/tessera. Paths
        // compare by their text, so a result with the dots left in would not match.
        return Root.Path() / "prefix" / "share" / "tessera" /
               (kind == Kind::Resources ? "Resources"
                : kind == Kind::Fonts   ? "fonts"
                                        : "sounds");
    }
    std::filesystem::path Named() const { return Root.Path() / "named"; }
    std::filesystem::path Built() const { return Root.Path() / "build"; }

    Engine::GameFolders Folders(bool isExecutableKnown = true) const {
        // With no executable folder there is nothing to resolve the relative installed path
        // against, which is the browser case in the table.
        return Engine::GameFolders({.ExecutableFolder = isExecutableKnown ? std::optional(Root.Path() / "prefix" / "bin") : std::nullopt,
                                    .InstalledData = "../share/tessera",
                                    .Variables = [this](const std::string& name) -> std::optional<std::string> {
                                        const auto found = Variables.find(name);
                                        return found == Variables.end() ? std::nullopt : std::optional(found->second);
                                    },
                                    .BuildResources = Built(),
                                    .BuildFonts = Built(),
                                    .BuildSounds = Built()});
    }
};

TEST(GameFoldersTests, TheInstalledCopyComesFirstThenTheVariableThenTheBuildTree) {
    struct Case {
        const char* Name;
        bool HasInstalled;
        bool HasVariable;
        bool HasNamedFolder;
        bool HasBuilt;
        bool IsExecutableKnown;
        const char* Expected;  // "installed", "named", "build" or "none"
    };
    // Each row sets what exists and names the winner. In the browser row all three folders exist,
    // but the installed one cannot be located, so the variable's folder wins; with the variable
    // naming a folder that is not there, the search falls through to the build tree.
    const std::vector<Case> cases{
        {"everything there", true, true, true, true, true, "installed"},
        {"a moved build", true, false, false, false, true, "installed"},
        {"no installed copy", false, true, true, true, true, "named"},
        {"variable names nothing", false, true, false, true, true, "build"},
        {"developer build", false, false, false, true, true, "build"},
        {"browser: no executable path", true, true, true, true, false, "named"},
        {"nothing anywhere", false, true, false, false, true, "none"},
    };
    for (const Kind kind : {Kind::Resources, Kind::Fonts, Kind::Sounds}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + ", " + Engine::GameFolders::NameOf(kind));
            // A fresh root for each case, so folders created for one row cannot satisfy the next.
            Machine machine;
            if (c.HasInstalled) {
                std::filesystem::create_directories(machine.Installed(kind));
            }
            if (c.HasVariable) {
                // Set whether or not the folder exists, since a variable pointing at nothing is a
                // case of its own.
                machine.Variables[Engine::GameFolders::VariableOf(kind)] = machine.Named().string();
            }
            if (c.HasNamedFolder) {
                std::filesystem::create_directories(machine.Named());
            }
            if (c.HasBuilt) {
                std::filesystem::create_directories(machine.Built());
            }
            const std::map<std::string, std::optional<std::filesystem::path>> expected{
                {"installed", machine.Installed(kind)}, {"named", machine.Named()}, {"build", machine.Built()}, {"none", std::nullopt}};
            // A misspelled label in the table makes at() throw, which fails the test instead of
            // passing unnoticed.
            EXPECT_EQ(machine.Folders(c.IsExecutableKnown).Find(kind), expected.at(c.Expected));
        }
    }
}

TEST(GameFoldersTests, AKindFoundNowhereIsReportedOnceWithEveryPlaceLookedAt) {
    Machine machine;
    const auto folders = machine.Folders();
    const std::string installed = machine.Installed(Kind::Fonts).string();
    EXPECT_EQ(folders.NotFoundMessage(Kind::Fonts), "The game's fonts are missing; looked in " + installed +
                                                        " (installed), $TESSERA_FONTS_DIR (not set), " + machine.Built().string() +
                                                        " (build tree)");
    // Set after folders was built: the message must show the current value in place of the "not
    // set" note.
    machine.Variables["TESSERA_SOUNDS_DIR"] = "/nowhere/sounds";
    EXPECT_NE(folders.NotFoundMessage(Kind::Sounds).find("/nowhere/sounds (TESSERA_SOUNDS_DIR)"), std::string::npos);

    Engine::LogCapture log;
    // What the caller then reads from reports itself as before: the build tree's folder.
    EXPECT_EQ(folders.FindOrReport(Kind::Resources), machine.Built());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "resources are missing; looked in " + machine.Installed(Kind::Resources).string()));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "$TESSERA_ASSETS_DIR (not set)"));
}

}  // namespace
