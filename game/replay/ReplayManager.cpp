#include "game/replay/ReplayManager.h"

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "game/messages/ApplicationMessages.h"
#include "game/messages/PlayMessages.h"
#include "game/messages/Records.h"
#include "game/profile/DailyRecords.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/ActionReplayFile.h"
#include "game/replay/OpenTheatreMessage.h"
#include "game/replay/ReplayFile.h"
#include "game/replay/TheatreEndedMessage.h"

#include <fmt/format.h>

#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace Tessera::Replay {

namespace Msg = Tessera::Messages;

namespace {

// A record due this close to now is due now: accumulated frame times drift by a few ulps.
constexpr double DueEpsilon = 1e-6;

}  // namespace

ReplayManager::ReplayManager(Engine::MessageBus& messageBroker, Profile::IUserProfile& userProfile, Common::IRoutineRunner& routineRunner,
                             const Engine::DataFolder& dataFolder, const Engine::Time& time, Settings settings)
    : _routineRunner(routineRunner),
      _messageBroker(messageBroker),
      _userProfile(userProfile),
      _dataFolder(dataFolder),
      _time(time),
      _settings(std::move(settings)) {
    _container.GameVersion = _settings.GameVersion;
    // A recording still running when the game quits is kept, as if stopped.
    _quit = _messageBroker.Receive<Msg::ApplicationQuitMessage>([this](const Msg::ApplicationQuitMessage&) {
        if (_isRecord) {
            StopRecord();
        }
    });
    _sessionRecords = _messageBroker.Receive<Msg::SessionRecordMessage>([this](const Msg::SessionRecordMessage& message) {
        _recent.Keep(message.Text());
        if (_isRecord) {
            _sessionText = message.Text();
        }
    });
}

ReplayManager::~ReplayManager() {
    _quit.Dispose();
    _sessionRecords.Dispose();
    _theatreEnded.Dispose();
    _composite.Dispose();
    _routineRunner.StopRoutine(_playback);
}

double ReplayManager::Now() const {
    return _time.RealtimeSinceStartup();
}

std::tm ReplayManager::LocalTime() {
    const std::time_t now = std::time(nullptr);
    // The game has one thread, so the shared result of localtime is safe to copy.
    const std::tm* local = std::localtime(&now);
    return local ? *local : std::tm{};
}

std::string ReplayManager::FileName(const std::tm& local) {
    const int hour = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{}_{}_{:02}_{:02}.rec", local.tm_mon + 1, local.tm_mday, hour, local.tm_min);
}

std::string ReplayManager::ActionsFileName(std::string_view recordsName) {
    const std::string_view stem = recordsName.substr(0, recordsName.size() - std::string_view(".rec").size());
    return fmt::format("{}.replay", stem);
}

std::string ReplayManager::FreeFileName(const std::tm& local) const {
    // Names go by the minute (and the 12-hour clock): a second recording
    // in the same minute takes the next number instead of the first's place.
    const std::string first = FileName(local);
    std::string name = first;
    const std::string_view stem = std::string_view(first).substr(0, first.size() - std::string_view(".rec").size());
    for (int number = 2; _dataFolder.Exists(name); ++number) {
        name = fmt::format("{}_{}.rec", stem, number);
    }
    return name;
}

std::uint64_t ReplayManager::SessionSeed(std::uint64_t proposed) {
    if (_isPlaying) {
        return _container.Seed;
    }
    if (_isRecord && !_hasSeed) {
        _container.Seed = proposed;
        _hasSeed = true;
    }
    return proposed;
}

template <class T>
void ReplayManager::Subscribe() {
    _composite += _messageBroker.Receive<T>([this](const std::shared_ptr<T>& record) { Record(record); });
}

void ReplayManager::StartRecord() {
    if (!_settings.IsActive || _isRecord) {
        return;
    }
    Engine::Log::Info("STAR REC");
    _timeRecord = Now();
    _isRecord = true;
    _container = Recording{};
    _container.GameVersion = _settings.GameVersion;
    _hasSeed = false;
    _sessionText.clear();

    _composite.Dispose();
    Subscribe<Msg::UserProfileRecord>();
    Subscribe<Msg::CaptureCellRecord>();
    Subscribe<Msg::DropCellRecord>();
    Subscribe<Msg::MoveCellRecord>();
    _composite +=
        _messageBroker.Receive<Msg::ButtonPlayClickMessage>([this](const Msg::ButtonPlayClickMessage& message) { OnPlayClick(message); });
    Subscribe<Msg::SpawnRecord>();
    Subscribe<Msg::UseBoosterRecord>();
    Subscribe<Msg::LevelUpRecord>();
    Subscribe<Msg::ContinueGameRecord>();
}

void ReplayManager::Record(const std::shared_ptr<Msg::BaseRecordMessage>& record) {
    const double now = Now();
    record->SetTimeStamp(static_cast<float>(now - _timeRecord));
    _timeRecord = now;
    _container.Records.push_back(record);
}

void ReplayManager::OnPlayClick(const Msg::ButtonPlayClickMessage& message) {
    // Played back, the click must start a new game even where this profile
    // keeps a saved one.
    Record(std::make_shared<Msg::ButtonPlayClickMessage>(message.Mode(), true));
    Common::JsonValue profile = Common::JsonValue::object();
    _userProfile.FillData(profile);
    // The first game's profile goes into the header, to be in place before
    // anything is played back; a later game's travels as a record.
    if (!_container.Mode) {
        _container.Mode = &message.Mode();
        _container.Profile = std::move(profile);
        return;
    }
    Record(std::make_shared<Msg::UserProfileRecord>(std::move(profile)));
}

void ReplayManager::StopRecord() {
    Engine::Log::Info(std::string("STOP REC = ") + (_isRecord ? "True" : "False"));
    if (!_isRecord) {
        return;
    }
    _composite.Dispose();
    _container.TailSeconds = static_cast<float>(Now() - _timeRecord);
    // The play screen hears of the stop while the recording still takes its game.
    _messageBroker.Publish<Msg::ReplayReportMessage>("Recording stopped");
    _isRecord = false;
    const std::string name = FreeFileName(LocalTime());
    if (!_sessionText.empty()) {
        // Next to the records, for --replay FILE --verify: the game plays
        // back the records, and the seed and actions check that it is the
        // same game to the last step.
        const std::string actions = ActionsFileName(name);
        if (_dataFolder.WriteText(actions, std::exchange(_sessionText, {}))) {
            Engine::Log::Info(fmt::format("Replay written to {} (seed and actions)", actions));
        }
    }
    if (!_container.Mode) {
        Engine::Log::Info("No game was started from the menu while recording: no records written");
        return;
    }
    if (_dataFolder.WriteText(name, ReplayFile::Encode(_container))) {
        Engine::Log::Info(fmt::format("Replay written to {} ({} records)", name, _container.Records.size()));
    }
}

bool ReplayManager::Play(const std::filesystem::path& fileName) {
    if (_isPlaying) {
        Engine::Log::Warning("A replay is playing already; " + fileName.string() + " is not played");
        return false;
    }
    std::error_code error;
    if (const std::uintmax_t bytes = std::filesystem::file_size(fileName, error); !error && bytes > ReplayFile::MaxFileBytes) {
        Engine::Log::Warning(fmt::format("The replay {} is not played: it is {} bytes, more than any recording ({} at most)",
                                         fileName.string(), bytes, ReplayFile::MaxFileBytes));
        return false;
    }
    const std::optional<std::string> text = Engine::AtomicFile::Read(fileName);
    if (!text) {
        Engine::Log::Warning("The replay " + fileName.string() + " cannot be read");
        return false;
    }
    if (ActionReplayFile::FormatOf(*text) == ActionRecording::CurrentFormat) {
        return OpenInTheatre(fileName, *text);
    }
    ReplayFile::Decoded decoded = ReplayFile::Decode(*text, _settings.GameVersion, _settings.Grid);
    if (!decoded.Content) {
        Engine::Log::Warning("The replay " + fileName.string() + " is not played: " + decoded.Refusal);
        return false;
    }
    if (_isRecord) {
        StopRecord();
    }
    _isPlaying = true;
    _container = std::move(*decoded.Content);
    Engine::Log::Info(
        fmt::format("Playing the replay {} ({} records, {})", fileName.string(), _container.Records.size(), _container.Mode->Name()));
    _ownProfile = Common::JsonValue::object();
    _userProfile.FillData(_ownProfile);
    _userProfile.Update(_container.Profile);
    _playback = _routineRunner.StartRoutine(PlayRecords());
    return true;
}

Common::Routine ReplayManager::PlayRecords() {
    // Records are published on the recorded schedule, not one wait after
    // another: a frame spent per record would pile up and make play drift
    // ever further from the game time that animations and glides run on.
    // Records that came in one frame come in one frame again.
    const auto& records = _container.Records;
    double due = 0.0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i == 1) {
            // The play click switches the state; what follows waits two frames for it.
            co_await Common::WaitForNextFrame{};
            co_await Common::WaitForNextFrame{};
            due = Now();
        } else if (i > 1) {
            due += records[i]->TimeStamp();
            if (const double wait = due - Now(); wait > DueEpsilon) {
                co_await Common::WaitForSecondsRealtime{wait};
            }
        }
        // A level-up follows from the score: the stage mode raises it again
        // at the very merge that passed the target, where the recorded one
        // would come a frame late and miss the merges after it.
        if (!std::dynamic_pointer_cast<Msg::LevelUpRecord>(records[i])) {
            _messageBroker.Publish(std::static_pointer_cast<Engine::IMessage>(records[i]));
        }
    }
    due = (records.size() > 1 ? due : Now()) + _container.TailSeconds;
    if (const double wait = due - Now(); wait > DueEpsilon) {
        co_await Common::WaitForSecondsRealtime{wait};
    }
    _messageBroker.Publish<Msg::ReplayReportMessage>("Replay finished");
    EndPlayback();
    _playbackFinished.Raise();
}

void ReplayManager::EndPlayback() {
    // The recorded game is not the player's: it is left unsaved while the
    // flag still keeps every save away, and the player's own profile is back
    // before anything may save again.
    _messageBroker.Publish<Msg::PlayerClickCloseMessage>(false);
    _userProfile.Update(_ownProfile);
    _ownProfile = Common::JsonValue::object();
    _container = Recording{};
    _container.GameVersion = _settings.GameVersion;
    _isPlaying = false;
    Engine::Log::Info("Playback over: the player's own profile is back and saving resumes");
}

std::vector<std::filesystem::path> ReplayManager::GetSaves() const {
    std::vector<std::filesystem::path> saves;
    for (const std::string& name : _dataFolder.ListFiles("*.rec")) {
        if (auto path = _dataFolder.PathOf(name)) {
            saves.push_back(std::move(*path));
        }
    }
    return saves;
}

bool ReplayManager::OpenInTheatre(const std::filesystem::path& fileName, std::string_view text) {
    ActionReplayFile::Decoded decoded = ActionReplayFile::Decode(text, _settings.Grid);
    if (!decoded.Content) {
        Engine::Log::Warning("The replay " + fileName.string() + " is not played: " + decoded.Refusal);
        return false;
    }
    if (_isRecord) {
        StopRecord();
    }
    Engine::Log::Info(fmt::format("Showing the replay {} in the theatre ({} actions)", fileName.string(), decoded.Content->Actions.size()));
    // Its end in the theatre is the playback's end for whoever waits for it.
    _theatreEnded = _messageBroker.Receive<TheatreEndedMessage>([this](const TheatreEndedMessage&) {
        _theatreEnded.Dispose();
        _playbackFinished.Raise();
    });
    _messageBroker.Publish<OpenTheatreMessage>(std::move(*decoded.Content));
    return true;
}

std::vector<std::string> ReplayManager::KeptGameNames() const {
    // The last games newest first, then the daily challenge's bests, oldest day first (their names sort by day).
    std::vector<std::string> names = _recent.Names();
    for (std::string& name :
         _dataFolder.ListFiles(std::string(Profile::DailyRecords::ReplayPrefix) + "*" + std::string(Profile::DailyRecords::ReplaySuffix))) {
        names.push_back(std::move(name));
    }
    return names;
}

bool ReplayManager::HasKeptGames() const {
    return !KeptGameNames().empty();
}

std::vector<KeptGame> ReplayManager::GetRecentGames() const {
    const std::vector<std::string> names = KeptGameNames();
    std::vector<KeptGame> games;
    for (const std::string& name : names) {
        auto path = _dataFolder.PathOf(name);
        const ActionReplayFile::Decoded decoded = ActionReplayFile::Decode(_dataFolder.ReadText(name).value_or(""), _settings.Grid);
        if (!path || !decoded.Content) {
            Engine::Log::Warning("The kept game " + name + " is not listed: " + decoded.Refusal);
            continue;
        }
        const ActionRecording& recording = *decoded.Content;
        constexpr std::string_view Prefix = Profile::DailyRecords::ReplayPrefix;
        constexpr std::string_view Suffix = Profile::DailyRecords::ReplaySuffix;
        const bool isDailyBest = name.rfind(Prefix, 0) == 0 && name.size() > Prefix.size() + Suffix.size();
        games.push_back({std::move(*path), recording.Score, static_cast<double>(recording.Steps) * recording.StepSeconds,
                         isDailyBest ? name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size()) : std::string()});
    }
    return games;
}

}  // namespace Tessera::Replay
