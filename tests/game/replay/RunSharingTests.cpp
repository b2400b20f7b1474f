/*
 * Shares runs through the clipboard and opens them again, watching three outlets: the clipboard's
 * text, the message windows sent over the bus and the log. The fixture owns the bus, the clipboard
 * and the list of windows, while a sharing service is made afresh for each call, so what one call
 * leaves behind is read from the fixture. Opening a code plays the run again before it is
 * accepted, and printing a file's code for a terminal asks the same of the file.
 */
#include "game/replay/RunSharing.h"

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "engine/storage/AtomicFile.h"
#include "game/messages/Messages.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/RunCode.h"
#include "game/ui/WindowModels.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/FakeClipboard.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Tessera;
using ::UI::Model::MessageWindowModel;

// A sharing service over a bus whose opened windows are kept.
class RunSharingTests : public ::testing::Test {
protected:
    RunSharingTests() {
        _windows = _bus.Receive<::Messages::UIOpenWindowMessage>([this](const ::Messages::UIOpenWindowMessage& message) {
            // A window with another kind of model gives a null pointer here and is not kept, so
            // the counts in the tests are of message windows alone.
            if (auto shown = std::dynamic_pointer_cast<const MessageWindowModel>(message.Model())) {
                Shown.push_back(shown);
            }
        });
    }

    // Without a page the service copies the bare code, as on the desktop; with one it copies a
    // link to that page.
    Replay::RunSharing Sharing(std::optional<std::string> page = std::nullopt) { return {_bus, Clipboard, _assets, std::move(page)}; }

    Replay::ActionRecording Corpus() const {
        const auto text = Engine::AtomicFile::Read(std::filesystem::path(TESSERA_REPLAY_CORPUS) / "endless-continue.rec");
        return Replay::ActionReplayFile::Decode(text.value_or(""), *_rules.Grid).Content.value();
    }
    // The expected code is made directly by the encoder, independent of the service under test.
    std::string Code(const Replay::ActionRecording& recording, const char* date) const {
        return Replay::RunCode::Encode(recording, *_rules.Grid, date);
    }

    const GamePlay::PlayRules& Rules() const { return _rules; }

    Engine::LogCapture Log;
    Tests::FakeClipboard Clipboard;
    std::vector<std::shared_ptr<const MessageWindowModel>> Shown;

private:
    Engine::MessageBus _bus;
    Engine::Resources _assets{Tests::AssetsFolder()};
    GamePlay::PlayRules _rules = GamePlay::PlayRules::Load(_assets);
    // Declared last and so destroyed first, before the bus it came from and the list its handler
    // writes to.
    Engine::Subscription _windows;
};

TEST_F(RunSharingTests, ASharedRunIsCopiedAsItsCodeOnTheDesktopAndAsALinkInTheBrowser) {
    const Replay::ActionRecording recording = Corpus();
    {
        const std::string copied = Sharing().Share(recording, "2027-01-04");
        // The next line dereferences the held text, so an empty clipboard has to end the test
        // here.
        ASSERT_TRUE(Clipboard.Held);
        EXPECT_EQ(*Clipboard.Held, copied);
        EXPECT_EQ(copied, Code(recording, "2027-01-04"));
        ASSERT_EQ(Shown.size(), 1U);
        EXPECT_EQ(Shown.back()->Description(), "run_code_copied_text");
    }
    {
        const std::string page = "https://example.org/tessera/index.html";
        Sharing(page).Share(recording, "2027-01-04");
        EXPECT_EQ(*Clipboard.Held, page + "#run=" + Code(recording, "2027-01-04"));
        // Windows add up over the three blocks, so the counts go 1, 2, 3 and back() is the window
        // of the latest call.
        ASSERT_EQ(Shown.size(), 2U);
        EXPECT_EQ(Shown.back()->Description(), "run_link_copied_text");
        ASSERT_EQ(Shown.back()->DescriptionValues().size(), 1U);
        // The clipboard gets the full link, but the window gets a short form: the host, then an
        // ellipsis for the path, then the first 8 letters of the code.
        EXPECT_EQ(Shown.back()->DescriptionValues()[0], "example.org/…#run=" + Code(recording, "2027-01-04").substr(0, 8) + "…")
            << "the window shows the site and the code's start";
    }
    {
        // The clipboard goes on refusing once this is set, so this block has to come last.
        Clipboard.IsRefusing = true;
        Sharing().Share(recording, "");
        ASSERT_EQ(Shown.size(), 3U);
        EXPECT_EQ(Shown.back()->Description(), "run_not_copied_text");
        EXPECT_TRUE(Log.Contains(Engine::LogLevel::Info, "not copied"));
    }
}

struct OpenCase {
    const char* Name;
    // What is on the clipboard; none for nothing.
    std::function<std::optional<std::string>(const Replay::ActionRecording& recording)> Clipboard;
    // Whether the run is accepted. It also decides the expected window title and log level.
    bool IsOpened;
    const char* Text;
    // What the window's text is filled in with: the score, and the date when the code has one. A
    // refusal is expected to carry no values.
    std::vector<std::string> Values;
    const char* Logged;
};

TEST_F(RunSharingTests, APastedCodeIsPlayedAgainFirstAndSaidVerifiedOrRefusedWithNothingPlayed) {
    const Replay::ActionRecording recording = Corpus();
    const std::string score = std::to_string(recording.Score);
    const OpenCase cases[] = {
        {"a dated code",
         [&](const auto& played) { return Code(played, "2027-01-04"); },
         true,
         "run_verified_dated_text",
         {score, "2027-01-04"},
         "Run code verified"},
        {"an undated link",
         [&](const auto& played) { return "https://example.org/index.html#run=" + Code(played, ""); },
         true,
         "run_verified_text",
         {score},
         "Run code verified"},
        {"a claimed score it does not reach",
         [&](auto played) {
             // The lambda takes the recording by value, so the claim is raised on a copy. The code
             // is well formed, and only playing it again shows that the score is not reached.
             played.Score += 100;
             return Code(played, "2027-01-04");
         },
         false,
         "run_refused_text",
         {},
         "played again it ends with"},
        {"a damaged code", [&](const auto& played) { return Code(played, "").substr(0, 50); }, false, "run_refused_text", {}, "cut short"},
        {"an empty clipboard", [](const auto&) { return std::optional<std::string>(); }, false, "run_no_code_text", {}, "holds no text"},
        {"spaces only", [](const auto&) { return std::optional<std::string>(" \n"); }, false, "run_no_code_text", {}, "holds no text"},
    };
    for (const auto& opened : cases) {
        SCOPED_TRACE(opened.Name);
        // Drops the windows of the case before, so that exactly one window has to come from this
        // one.
        Shown.clear();
        // An empty optional leaves the clipboard holding nothing, which is expected to end like a
        // text of spaces: a window saying there is no code.
        Clipboard.Held = opened.Clipboard(recording);
        EXPECT_EQ(Sharing().OpenFromClipboard(), opened.IsOpened);
        ASSERT_EQ(Shown.size(), 1U);
        EXPECT_EQ(Shown.back()->Header(), opened.IsOpened ? "run_verified_title" : "run_refused_title");
        EXPECT_EQ(Shown.back()->Description(), opened.Text);
        EXPECT_EQ(Shown.back()->DescriptionValues(), opened.Values);
        EXPECT_TRUE(Log.Contains(opened.IsOpened ? Engine::LogLevel::Info : Engine::LogLevel::Warning, opened.Logged));
    }
}

// A recording file's code, printed for a player who shares from a terminal:
// only a file whose game still ends as recorded gives one.
TEST_F(RunSharingTests, ARecordingFilesCodeIsPrintedOnlyWhenItVerifies) {
    Tests::TempFolder folder;
    const Replay::ActionRecording recording = Corpus();
    Replay::ActionRecording claimed = recording;
    // One point too many is enough for the game to end otherwise than the file claims.
    claimed.Score += 1;
    struct FileCase {
        const char* Name;
        std::string Text;
        // 0 when the code is printed, 1 when the game ends otherwise, 2 when the file holds no
        // recording.
        int ExitStatus;
    } cases[] = {
        {"as recorded", Replay::ActionReplayFile::Encode(recording), 0},
        {"a score it does not reach", Replay::ActionReplayFile::Encode(claimed), 1},
        {"no recording", "{\"Format\":", 2},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.Name);
        const auto path = folder.Path() / "game.replay";
        // The cases reuse one path, so the old text is cut away first. The temporary stream closes
        // with the statement, before the file is read.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << file.Text;
        std::ostringstream out;
        EXPECT_EQ(Replay::RunSharing::PrintCode(path, Rules(), out), file.ExitStatus);
        const std::string printed = out.str();
        // The whole output goes to the decoder, so on success it must read as a code just as it
        // was printed, and on refusal it must not.
        const auto decoded = Replay::RunCode::Decode(printed, *Rules().Grid);
        EXPECT_EQ(decoded.Content.has_value(), file.ExitStatus == 0) << printed;
        if (decoded.Content) {
            EXPECT_EQ(decoded.Content->BoardHash, recording.BoardHash);
        } else {
            EXPECT_NE(printed.find("is not shared"), std::string::npos);
        }
    }
}

}  // namespace
