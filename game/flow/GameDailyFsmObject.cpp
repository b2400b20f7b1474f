/*
 * Runs one try of the daily challenge on top of the endless game. The constructor settles the day,
 * seeds the base game with it, and then takes the try's kind from the saved try or from a new one
 * begun in the records. Report sends the score and the recording to the records at most once, as a
 * final loss from OfferContinue or as an unfinished try from Dispose. In a playback, or without
 * the daily challenge, nothing is reported.
 */
#include "game/flow/GameDailyFsmObject.h"

#include "engine/core/Log.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/StartGameModel.h"
#include "game/gameplay/DailySeed.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayAction.h"
#include "game/messages/Messages.h"
#include "game/profile/IReplayManager.h"
#include "game/profile/ISaveProgress.h"
#include "game/profile/IUserProfile.h"
#include "game/replay/ActionReplayFile.h"
#include "game/services/DailyChallenge.h"
#include "game/ui/DailyResultUIModel.h"

namespace FSM {

namespace Msg = Tessera::Messages;

using namespace Tessera;

namespace {

// Empty unless the daily challenge exists, the model continues a game instead of starting a new
// one, and the daily slot holds progress. DayOf and the constructor both ask here, so the day and
// the kind come from the same saved try.
std::optional<Profile::DailyRecords::Try> ContinuedTry(const PlaySessionServices& services, const IBaseModel* model) {
    const auto* start = dynamic_cast<const StartGameModel*>(model);
    if (!services.Daily || !start || start->IsNewGame() || !start->SaveProgress().IsExistProgress(GamePlay::GameMode::Daily())) {
        return std::nullopt;
    }
    return services.Daily->Records().SlotTry();
}

}  // namespace

// The model is copied into the base, not moved, because model.get() is needed again for _day and
// in the body. DayOf runs twice, both times before BeginTry is called, so the base's seed and _day
// are worked out from the same records.
GameDailyFsmObject::GameDailyFsmObject(Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, IFSM& fsm,
                                       Engine::MessageBus& messageBroker, Profile::IUserProfile& profile,
                                       Storages::PreferencesStorage& preferencesStorage, std::shared_ptr<IBaseModel> model,
                                       const PlaySessionServices& services)
    : GameEndlessFsmObject(replayManager, resourcesManager, fsm, messageBroker, profile, preferencesStorage, model,
                           SeededForDay(services, DayOf(services, model.get()))),
      _daily(services.Daily),
      _day(DayOf(services, model.get())) {
    if (!_daily) {
        Engine::Log::Error("A daily game was started without the daily challenge; it counts for nothing");
        return;
    }
    if (IsPlayback()) {
        // A recording played back is no try of the player's.
        _isReported = true;
        return;
    }
    if (const auto continued = ContinuedTry(services, model.get())) {
        _kind = continued->Kind;
        if (_kind == Profile::DailyTryKind::Ranked && IsRelaxedPace()) {
            // Finished at the relaxed pace, the try would count what the normal pace did not earn.
            _daily->Records().ContinueAsPractice();
            _kind = Profile::DailyTryKind::Practice;
        }
    } else {
        // Today goes along with _day because the challenge's day can be another one.
        _kind = _daily->Records().BeginTry(_day, _daily->Today(), IsRelaxedPace());
    }
    Engine::Log::Info("Daily challenge " + _day.Text() + (_kind == Profile::DailyTryKind::Ranked ? ", ranked" : ", practice"));
}

GameDailyFsmObject::~GameDailyFsmObject() {
    // The call names this class because a derived override could not be reached from a destructor.
    // After an explicit Dispose it reports nothing more.
    GameDailyFsmObject::Dispose();
}

GamePlay::DailyDate GameDailyFsmObject::DayOf(const PlaySessionServices& services, const IBaseModel* model) {
    if (const auto continued = ContinuedTry(services, model)) {
        return continued->Date;
    }
    return services.Daily ? services.Daily->Day() : GamePlay::DailyDate();
}

// Works on a copy, so the caller's services keep their own FixedSeed.
PlaySessionServices GameDailyFsmObject::SeededForDay(const PlaySessionServices& services, GamePlay::DailyDate day) {
    PlaySessionServices seeded = services;
    seeded.FixedSeed = GamePlay::DailySeed(day);
    return seeded;
}

std::pair<std::string, std::vector<std::string>> GameDailyFsmObject::HudNote() const {
    return {_kind == Profile::DailyTryKind::Ranked ? "daily_hud_ranked" : "daily_hud_practice", {_day.Text()}};
}

void GameDailyFsmObject::Report(bool isOver) {
    if (!_daily || _isReported || !GamePlayConfig()) {
        return;
    }
    // Set before the records are called. After a loss reported by OfferContinue, the Report(false)
    // in Dispose then returns early and cannot turn the finished try into an unfinished one.
    _isReported = true;
    const auto recording = SessionRecording();
    const int score = Count(ScoreUid());
    _daily->Records().Report(score, isOver, IsRelaxedPace(), recording ? Replay::ActionReplayFile::Encode(*recording) : std::string());
}

void GameDailyFsmObject::OfferContinue() {
    // A day's game is one run: no video brings a lost one back.
    Act(GamePlay::PlayAction::GiveUp());
    Report(true);
    _messageBroker.Publish<Msg::UIOpenWindowMessage>(
        std::make_shared<::UI::Model::DailyResultUIModel>(_day, _kind, Count(ScoreUid()), SessionRecording()));
}

void GameDailyFsmObject::Dispose() {
    // A try left mid-game keeps its score so far; it continues from the saved board.
    Report(false);
    // The base goes last, since Report reads the score and the recording from the game that it
    // disposes.
    GameEndlessFsmObject::Dispose();
}

}  // namespace FSM
