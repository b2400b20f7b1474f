#pragma once

#include "engine/core/CompositeSubscription.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Tessera::Profile {
class PlayerStatistics;
struct GameRecord;
}  // namespace Tessera::Profile
namespace Tessera::Tutorial {
class ITutorialManager;
}

namespace Tessera::GamePlay {

class MovingData;
class PlaySession;
struct DragUpdate;
struct PlayRequest;
struct UpdateData;

// Counts the game in progress into the player's statistics from the
// session's own reports: merges, chains and the highest piece from the move
// records, play time from the steps, and the game's end from its requests (a
// lost board, a won stage level). The game in progress is the profile's, so a
// game left for the menu and continued later goes on counting into the same
// record; each game is finished once, among the assisted figures when the
// session says the coach helped with it. The tutorial's moves count nothing;
// whoever plays back a recording makes no counter at all.
class StatisticsCounter final {
public:
    // All given must outlive the counter. A kept game that was loaded goes
    // on (isResumed); otherwise this is a new game, and a game of the mode
    // left unfinished without its board ends here.
    StatisticsCounter(PlaySession& session, const Tutorial::ITutorialManager& tutorial, Profile::PlayerStatistics& statistics,
                      std::string mode, bool isRelaxed, bool isResumed, std::function<std::int32_t()> score);
    StatisticsCounter(const StatisticsCounter&) = delete;
    StatisticsCounter& operator=(const StatisticsCounter&) = delete;

    // The player started over: the game so far ends here.
    void Restarted();

private:
    Profile::GameRecord* Counted();
    // A drop that merges starts a turn; the board's settling goes on with it.
    void CountMerges(const MovingData& records, bool isTurnStart);
    void OnBoardChanged(const UpdateData& update);
    void OnDragChanged(const DragUpdate& update);
    void OnRequest(const PlayRequest& request);
    void OnStep();
    void Finish(std::int32_t score);

    PlaySession& _session;
    const Tutorial::ITutorialManager& _tutorial;
    Profile::PlayerStatistics& _statistics;
    std::string _mode;
    bool _isRelaxed;
    std::function<std::int32_t()> _score;
    // Merges of the turn under way: a drop's, then the cascade it set off.
    std::int32_t _chain = 0;
    double _countedGameTime = 0.0;
    Engine::CompositeSubscription _subscriptions;
};

}  // namespace Tessera::GamePlay
