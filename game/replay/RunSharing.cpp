/*
 * Carries a run out to the clipboard as a run code and brings one back in. Share encodes a
 * recording and copies it, as a link when a page address is set. Open goes the other way and stops
 * at the first failure: the rules are loaded, the code is decoded, the game is replayed by
 * ReplayVerifier, and a run whose ending matches goes to the theatre. OpenFromClipboard, which the
 * click message starts, feeds Open with the clipboard's text. PrintCode makes a code from a replay
 * file instead, using rules handed in by its caller.
 */
#include "game/replay/RunSharing.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/platform/IClipboard.h"
#include "engine/storage/AtomicFile.h"
#include "game/messages/ApplicationMessages.h"
#include "game/messages/Messages.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/OpenTheatreMessage.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/ReplayVerifier.h"
#include "game/replay/RunCode.h"
#include "game/ui/WindowModels.h"

#include <fmt/format.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tessera::Replay {

namespace {

namespace Msg = Tessera::Messages;
using ::UI::Model::MessageWindowModel;

// Letters of the code shown after the link's site.
constexpr std::size_t ShownCodeLetters = 8;

// A link as a window shows it: a link is one word that no line breaks, and
// the clipboard holds it whole, so the site and the code's start say enough
// ("example.org/…#run=AxVXLc9s…").
std::string ShownLink(std::string_view page, std::string_view code) {
    std::string_view site = page;
    if (const std::size_t scheme = site.find("://"); scheme != std::string_view::npos) {
        site.remove_prefix(scheme + 3);
    }
    // An address without a path has no '/', and substr with npos then keeps all of it.
    site = site.substr(0, site.find('/'));
    return fmt::format("{}/…#run={}…", site, code.substr(0, ShownCodeLetters));
}

void ShowWindow(Engine::MessageBus& bus, const char* headerId, const char* textId, std::vector<std::string> values = {}) {
    bus.Publish<Msg::UIOpenWindowMessage>(std::make_shared<MessageWindowModel>(
        headerId, textId, std::vector<MessageWindowModel::ButtonData>{{"run_ok", nullptr}}, std::move(values)));
}

}  // namespace

RunSharing::RunSharing(Engine::MessageBus& bus, Engine::IClipboard& clipboard, const Engine::Resources& assets,
                       std::optional<std::string> pageAddress)
    : _bus(bus), _clipboard(clipboard), _assets(assets), _pageAddress(std::move(pageAddress)) {
    // The handler holds this object's address, so the subscription kept in _openClicks must not
    // outlive the object. The result is dropped because Open and Refuse show their own windows.
    _openClicks = _bus.Receive<Msg::OpenRunClickMessage>([this](const Msg::OpenRunClickMessage&) { OpenFromClipboard(); });
}

RunSharing::~RunSharing() = default;

// Loads the rules on first use and keeps them, so later calls cost nothing. Null means that
// loading threw a std::runtime_error; nothing is stored then, and the next call tries again. The
// pointer leads into _rules, so it must not be kept beyond this object's life.
const GamePlay::PlayRules* RunSharing::Rules() {
    if (!_rules) {
        try {
            _rules = GamePlay::PlayRules::Load(_assets);
        } catch (const std::runtime_error& refusal) {
            Engine::Log::Error(std::string("Run codes: the game's rules cannot be loaded: ") + refusal.what());
            return nullptr;
        }
    }
    return &*_rules;
}

// Returns the shared text even when the clipboard did not take it, so the caller still has the
// code; the window then says that it was not copied. The result is empty when the rules cannot be
// loaded, which is logged without a window.
std::string RunSharing::Share(const ActionRecording& recording, std::string_view date) {
    const GamePlay::PlayRules* rules = Rules();
    if (!rules) {
        return {};
    }
    const std::string code = RunCode::Encode(recording, *rules->Grid, date);
    const std::string text = _pageAddress ? *_pageAddress + "#run=" + code : code;
    const bool isCopied = _clipboard.SetText(text);
    Engine::Log::Info(fmt::format("Run shared as a code of {} letters{}", code.size(), isCopied ? ", copied" : ", not copied"));
    if (!isCopied) {
        ShowWindow(_bus, "run_shared_title", "run_not_copied_text");
    } else if (_pageAddress) {
        ShowWindow(_bus, "run_shared_title", "run_link_copied_text", {ShownLink(*_pageAddress, code)});
    } else {
        ShowWindow(_bus, "run_shared_title", "run_code_copied_text");
    }
    return text;
}

bool RunSharing::Open(std::string_view code) {
    const GamePlay::PlayRules* rules = Rules();
    if (!rules) {
        Refuse("the game's rules cannot be loaded", "run_refused_text");
        return false;
    }
    const RunCode::Decoded decoded = RunCode::Decode(code, *rules->Grid);
    if (!decoded.Content) {
        Refuse(decoded.Refusal, "run_refused_text");
        return false;
    }
    ReplayVerifier::Outcome outcome;
    try {
        outcome = ReplayVerifier::Verify(*decoded.Content, *rules);
    } catch (const std::invalid_argument& refusal) {
        Refuse(refusal.what(), "run_refused_text");
        return false;
    }
    // The replay must reproduce both the hash and the score before anything reaches the theatre.
    // The numbers go to the log through Refuse, while the player sees the general refusal text.
    if (!outcome.IsMatch) {
        Refuse(fmt::format("played again it ends with board hash {:016x} and score {}, not the recorded {:016x} and {}", outcome.BoardHash,
                           outcome.Score, decoded.Content->BoardHash, decoded.Content->Score),
               "run_refused_text");
        return false;
    }
    Engine::Log::Info(fmt::format("Run code verified: score {}, {} s of game time{}", outcome.Score, outcome.GameSeconds,
                                  decoded.Date.empty() ? std::string() : ", played on " + decoded.Date));
    OpenVerifiedRun(*decoded.Content, decoded.Date);
    return true;
}

bool RunSharing::OpenFromClipboard() {
    const std::optional<std::string> text = _clipboard.Text();
    // Text of nothing but spaces, tabs and line breaks counts as no text, so the player is told
    // that there is no code rather than that a code was refused.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) {
        Refuse("the clipboard holds no text", "run_no_code_text");
        return false;
    }
    return Open(*text);
}

// Returns an exit status with the same meaning as ReplayVerifier::CheckFile: 0 when the code was
// printed, 1 when the game ends differently, 2 when the file cannot be used. The code is printed
// without a date, since Encode is called with its default.
int RunSharing::PrintCode(const std::filesystem::path& file, const GamePlay::PlayRules& rules, std::ostream& out) {
    std::error_code error;
    if (const std::uintmax_t bytes = std::filesystem::file_size(file, error); !error && bytes > ReplayFile::MaxFileBytes) {
        out << fmt::format("{} is not shared: it is {} bytes, more than any recording\n", file.string(), bytes);
        return 2;
    }
    const std::optional<std::string> text = Engine::AtomicFile::Read(file);
    // An unreadable file is turned into a refused Decoded, so that the one branch below reports
    // both cases.
    const ActionReplayFile::Decoded decoded =
        text ? ActionReplayFile::Decode(*text, *rules.Grid) : ActionReplayFile::Decoded{std::nullopt, "it cannot be read"};
    if (!decoded.Content) {
        out << file.string() << " is not shared: " << decoded.Refusal << "\n";
        return 2;
    }
    try {
        // Checked before printing because Open makes the same comparison and would refuse such a
        // code.
        if (!ReplayVerifier::Verify(*decoded.Content, rules).IsMatch) {
            out << file.string() << " is not shared: its game does not end as recorded, so no one could verify it\n";
            return 1;
        }
    } catch (const std::invalid_argument& refusal) {
        out << file.string() << " is not shared: " << refusal.what() << "\n";
        return 2;
    }
    out << RunCode::Encode(*decoded.Content, *rules.Grid) << "\n";
    return 0;
}

void RunSharing::OpenVerifiedRun(const ActionRecording& recording, const std::string& date) {
    // The theatre first, so the verdict stands over the run it speaks of.
    _bus.Publish<OpenTheatreMessage>(recording);
    if (date.empty()) {
        ShowWindow(_bus, "run_verified_title", "run_verified_text", {std::to_string(recording.Score)});
    } else {
        ShowWindow(_bus, "run_verified_title", "run_verified_dated_text", {std::to_string(recording.Score), date});
    }
}

// The exact reason goes to the log; the window gets the text named by textId and no details.
void RunSharing::Refuse(const std::string& why, const char* textId) {
    Engine::Log::Warning("Run code not opened: " + why);
    ShowWindow(_bus, "run_refused_title", textId);
}

}  // namespace Tessera::Replay
