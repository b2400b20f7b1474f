#pragma once

#include "game/flow/GameEndlessFsmObject.h"
#include "game/gameplay/DailyDate.h"
#include "game/profile/DailyTryKind.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tessera::Services {
class DailyChallenge;
}

namespace FSM {

// The day's challenge: the endless game with the day's seed, in its own
// save slot. The first try of today at the normal pace is ranked, every
// other one practice; a try left mid-game continues as what it was. The
// game is recorded like every other; its loss is final (no video continues it) and
// opens the day's result.
class GameDailyFsmObject final : public GameEndlessFsmObject {
public:
    GameDailyFsmObject(Tessera::Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, IFSM& fsm,
                       Engine::MessageBus& messageBroker, Tessera::Profile::IUserProfile& profile,
                       Tessera::Storages::PreferencesStorage& preferencesStorage, std::shared_ptr<IBaseModel> model,
                       const PlaySessionServices& services);
    ~GameDailyFsmObject() override;

    void Dispose() override;
    Tessera::GamePlay::DailyDate Day() const { return _day; }
    Tessera::Profile::DailyTryKind Kind() const { return _kind; }

protected:
    // The day and what the try counts for.
    std::pair<std::string, std::vector<std::string>> HudNote() const override;
    void OfferContinue() override;

private:
    // The day a game of this model plays: the saved try's when it continues, else the challenge's.
    static Tessera::GamePlay::DailyDate DayOf(const PlaySessionServices& services, const IBaseModel* model);
    static PlaySessionServices SeededForDay(const PlaySessionServices& services, Tessera::GamePlay::DailyDate day);
    // The try so far goes to the records (and its replay, when it is the day's best).
    void Report(bool isOver);

    Tessera::Services::DailyChallenge* _daily;
    Tessera::GamePlay::DailyDate _day;
    Tessera::Profile::DailyTryKind _kind = Tessera::Profile::DailyTryKind::Practice;
    bool _isReported = false;
};

}  // namespace FSM
