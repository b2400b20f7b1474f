/*
 * Checks how a failed save is put into words and how the running game behaves around it. The first
 * test maps system error codes to text ids. The second plays a stage game and swaps the data
 * folder for a plain file and back, forcing a new line each time and counting the message windows
 * opened since the start. Its steps build on one another, so their order matters.
 */
#include "engine/ui/Label.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Messages.h"
#include "game/profile/SaveProgress.h"
#include "game/services/SaveFailureNotice.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/flow/SessionClock.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace Tessera::Tests {
namespace {

TEST(SaveFailureNotice, EachReasonOfTheSystemHasItsWords) {
    const struct {
        int Failure;
        const char* TextId;
    } cases[] = {
        {EROFS, "save_failed_read_only"},   {EACCES, "save_failed_read_only"}, {EPERM, "save_failed_read_only"},
        {ENOSPC, "save_failed_full"},       {EDQUOT, "save_failed_full"},      {EFBIG, "save_failed_full"},
        {ENOTDIR, "save_failed_no_folder"}, {ENOENT, "save_failed_no_folder"}, {EIO, "save_failed_other"},
        {EISDIR, "save_failed_other"},
    };
    // The codes are errno values, hence the generic category. The ids are compared by their
    // characters, not by pointer.
    for (const auto& test : cases) {
        EXPECT_STREQ(SaveFailureNotice::TextIdOf(std::error_code(test.Failure, std::generic_category())), test.TextId)
            << std::strerror(test.Failure);
    }
}

// The data folder turns into a plain file in the middle of a stage game (a
// drive unplugged, a hand in the folder): the next turn cannot be saved.
// The player is told once, with the board standing while they read, and
// play and saving go on; once the folder is back, turns are kept again.
TEST(SaveFailureNotice, APlayerIsToldOnceThatProgressCannotBeSavedAndPlayGoesOn) {
    GameWindowsWorld world{450, 800};
    ASSERT_TRUE(world.IsStarted());
    world.Boot();
    MessageRecorder recorder(world.Bus());
    recorder.Record<Messages::UIOpenWindowMessage>();
    world.Click("ButtonPlayStage");
    world.Seconds(1.0);
    auto* stage = world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>();
    ASSERT_NE(stage, nullptr);
    // Counts every message window opened since recording began, closed ones included, so a second
    // notice would show as 2 even if it had already gone. Windows opened without a model are
    // passed over.
    const auto messages = [&] {
        int count = 0;
        for (const auto& open : recorder.All<Messages::UIOpenWindowMessage>()) {
            count += open->Model() && open->Model()->TypeWindow() == UI::WindowTypes::Message() ? 1 : 0;
        }
        return count;
    };
    // Starting from zero ties the later 1 to the failed save.
    EXPECT_EQ(messages(), 0);

    // The folder has to go first, as a file cannot be created under the name of an existing
    // folder. The unnamed stream closes at the end of its statement, so the file is on disk before
    // the line is spawned.
    std::filesystem::remove_all(world.DataPath());
    std::ofstream(world.DataPath()) << "not a folder";
    SpawnNow(*stage);
    world.Seconds(0.5);
    ASSERT_TRUE(world.IsOpen(UI::WindowTypes::Message())) << "the player is told";
    EXPECT_EQ(messages(), 1);
    const Engine::Label& text = *world.Get("Message").GetComponent<Engine::Label>();
    EXPECT_EQ(text.Text(),
              "Progress cannot be saved: the data folder is missing or is not a folder. Play goes on, and saving keeps trying.");
    EXPECT_FALSE(stage->Session()->IsSpawnRunning()) << "no line rises while the player reads";
    // Removes the plain file first, because create_directories cannot make a folder where a file
    // stands. The folder comes back empty.
    const auto folderBack = [&] {
        std::filesystem::remove(world.DataPath());
        std::filesystem::create_directories(world.DataPath());
    };
    const auto folderGone = [&] {
        std::filesystem::remove_all(world.DataPath());
        std::ofstream(world.DataPath()) << "not a folder";
    };
    folderBack();  // for the picture, which is kept there
    world.Seconds(0.3);
    world.Screenshot("save_failed_EN.png");
    // Taken away again so that the saves below fail too; the picture goes with it.
    folderGone();

    // More failing saves say nothing more.
    world.Root().UserProfile().Inventory().Inventory().UpdateConsumables({{"Froze", 5}});
    world.Seconds(0.3);
    // Closes the notice, after which the lines must rise again.
    world.Click("Button_0");
    world.Seconds(0.3);
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Message()));
    EXPECT_TRUE(stage->Session()->IsSpawnRunning()) << "play goes on";
    // A second turn that cannot be saved, now with no notice on screen that could hide a new one.
    SpawnNow(*stage);
    world.Seconds(0.7);
    EXPECT_EQ(messages(), 1) << "once a run";
    EXPECT_FALSE(world.IsOpen(UI::WindowTypes::Message()));

    folderBack();
    SpawnNow(*stage);
    world.Seconds(0.7);
    // The folder was empty when it came back, so progress found here comes from the turn just
    // spawned and not from an earlier save.
    EXPECT_TRUE(world.Root().SaveProgress().IsExistProgress(GamePlay::GameMode::Stage())) << "saving kept trying";
    EXPECT_EQ(messages(), 1);
}

}  // namespace
}  // namespace Tessera::Tests
