#pragma once

#include "common/json/Json.h"
#include "common/routines/IRoutineRunner.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/model/FieldConfig.h"
#include "game/replay/IReplayService.h"
#include "game/replay/RecentGames.h"
#include "game/replay/Recording.h"

#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class DataFolder;
class MessageBus;
class Time;
}  // namespace Engine
namespace Tessera::Messages {
class ButtonPlayClickMessage;
}
namespace Tessera::Profile {
class IUserProfile;
}

namespace Tessera::Replay {

// Records a game as the stream of record messages passing over the bus and
// plays a recording back by publishing the same messages with the spacing
// they had. A recording is written to the data folder when it stops (or the
// game quits while it runs), named
// after the local time of writing ("7_3_02_05.rec" on 3 July at 14:05), and
// never over another recording. A game of the player's played while recording
// is written beside it as seed and actions as well ("7_3_02_05.replay"),
// which --replay FILE --verify checks to its last step.
//
// While a recording plays, its profile and seed stand in for the player's
// and nothing is saved; when it ends, the recorded game is left for the menu
// and the player's own profile is back, so saving resumes and another
// recording can be played.
//
// The recorder is a development facility: while it is switched off nothing
// ever starts recording. Playback is possible either way, and the player's
// last games are kept as seed and actions whether it runs or not.
class ReplayManager final : public IReplayService {
public:
    struct Settings {
        // The recorder's master switch.
        bool IsActive = false;
        // Written into each file; a file of another version is refused.
        std::string GameVersion;
        // The grid games are played on; a file that does not fit it is refused.
        Model::Field::FieldConfig Grid{Model::Field::FieldConfig::DefaultColumns, Model::Field::FieldConfig::DefaultRows};
    };

    // Everything given must outlive the manager. Times are the engine's real
    // seconds since start-up: playback waits in real time, so a recording
    // keeps its real spacing even across a paused game.
    ReplayManager(Engine::MessageBus& messageBroker, Profile::IUserProfile& userProfile, Common::IRoutineRunner& routineRunner,
                  const Engine::DataFolder& dataFolder, const Engine::Time& time, Settings settings);
    ~ReplayManager() override;
    ReplayManager(const ReplayManager&) = delete;
    ReplayManager& operator=(const ReplayManager&) = delete;

    bool IsActive() const override { return _settings.IsActive; }
    bool IsRecord() const override { return _isRecord; }
    bool IsPlaying() const override { return _isPlaying; }
    std::uint64_t SessionSeed(std::uint64_t proposed) override;
    void StartRecord() override;
    void StopRecord() override;
    bool Play(const std::filesystem::path& fileName) override;
    std::vector<std::filesystem::path> GetSaves() const override;
    std::vector<KeptGame> GetRecentGames() const override;
    bool HasKeptGames() const override;
    Engine::Event<>& PlaybackFinished() override { return _playbackFinished; }

    // The name a recording written at that local time gets when no other
    // has it; FileName with "_2", "_3", … before ".rec" otherwise.
    static std::string FileName(const std::tm& local);
    // The seed-and-actions recording written with the records of that name
    // ("7_3_02_05.replay" with "7_3_02_05.rec"), when a game was played.
    static std::string ActionsFileName(std::string_view recordsName);

private:
    // The kept games' files, in the order the list shows them.
    std::vector<std::string> KeptGameNames() const;
    template <class T>
    void Subscribe();
    void Record(const std::shared_ptr<Messages::BaseRecordMessage>& record);
    void OnPlayClick(const Messages::ButtonPlayClickMessage& message);
    Common::Routine PlayRecords();
    void EndPlayback();
    // A seed-and-actions recording is shown in the replay theatre.
    bool OpenInTheatre(const std::filesystem::path& fileName, std::string_view text);
    double Now() const;
    std::string FreeFileName(const std::tm& local) const;
    static std::tm LocalTime();

    Recording _container;
    // The player's profile in its saved form while a recording's stands in for it.
    Common::JsonValue _ownProfile = Common::JsonValue::object();
    Common::IRoutineRunner& _routineRunner;
    Engine::MessageBus& _messageBroker;
    Profile::IUserProfile& _userProfile;
    const Engine::DataFolder& _dataFolder;
    const Engine::Time& _time;
    Settings _settings;
    RecentGames _recent{_dataFolder, _settings.Grid};
    Engine::CompositeSubscription _composite;
    Engine::Subscription _quit;
    Engine::Subscription _sessionRecords;
    // Waits for the end of a film opened by Play, to report it as the playback's end.
    Engine::Subscription _theatreEnded;
    // The play screen's seed-and-actions recording of its game, when one was
    // played during the recording: written instead of the records.
    std::string _sessionText;
    double _timeRecord = 0.0;
    bool _hasSeed = false;
    bool _isRecord = false;
    bool _isPlaying = false;
    Common::RoutineHandle _playback;
    Engine::Event<> _playbackFinished;
};

}  // namespace Tessera::Replay
