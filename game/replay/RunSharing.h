#pragma once

#include "engine/core/Subscription.h"
#include "game/gameplay/PlayRules.h"
#include "game/replay/ActionRecording.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class IClipboard;
class MessageBus;
class Resources;
}  // namespace Engine

namespace Tessera::Replay {

// Runs sent between players as codes (RunCode): a run shared is copied to
// the clipboard, as its code on the desktop and as a link to the page in the
// browser; a run opened (pasted in the menu, given on the command line, or
// carried by the page's link) is played again headless first and only then
// shown, as verified with its score and day, or as a run that does not check
// out, with nothing of it played. Every outcome is a window and a log line.
class RunSharing final {
public:
    // Everything given outlives the service. The page address is the
    // browser's page without its "#..." (links are shared); none on the
    // desktop (codes are).
    RunSharing(Engine::MessageBus& bus, Engine::IClipboard& clipboard, const Engine::Resources& assets,
               std::optional<std::string> pageAddress);
    ~RunSharing();
    RunSharing(const RunSharing&) = delete;
    RunSharing& operator=(const RunSharing&) = delete;

    // What the daily result window calls with the day's recording (date as
    // YYYY-MM-DD, or empty): copies the code or the link and says so. Answers
    // the text copied, empty when the rules cannot be loaded.
    std::string Share(const ActionRecording& recording, std::string_view date);
    // Checks a code (or a link holding one) and opens it; false, with the
    // reason logged and the refusal shown, when it does not check out.
    bool Open(std::string_view code);
    bool OpenFromClipboard();
    // The code of a recording file (format 2), written on out after the
    // file was checked as a friend's game will check it. The exit status: 0
    // with the code, 1 when the file's game does not end as recorded, 2 when
    // the file cannot be read as a seed-and-actions recording.
    static int PrintCode(const std::filesystem::path& file, const GamePlay::PlayRules& rules, std::ostream& out);
    // Where a run that checked out goes: the replay theatre takes it from
    // here. Until it does, the verified window says its score and day.
    void OpenVerifiedRun(const ActionRecording& recording, const std::string& date);

private:
    const GamePlay::PlayRules* Rules();
    void Refuse(const std::string& why, const char* textId);

    Engine::MessageBus& _bus;
    Engine::IClipboard& _clipboard;
    const Engine::Resources& _assets;
    std::optional<std::string> _pageAddress;
    std::optional<GamePlay::PlayRules> _rules;
    Engine::Subscription _openClicks;
};

}  // namespace Tessera::Replay
