#pragma once

#include "game/coach/Drag.h"
#include "game/coach/Searcher.h"
#include "game/replay/ActionRecording.h"
#include "game/replay/HeadlessGame.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tessera::GamePlay {
struct PlayRules;
}

namespace Tessera::Replay {

// The coach's look back at a recorded game: at each of the player's drags,
// the board the drag left set against the one the coach's best drag from the
// same board would have left, both valued by the hint's search; the drops
// that lost the most are kept.
//
// The game is played again in a headless game of the review's own, so the
// film can be moved about while the review goes on. The work comes in
// slices of a few drags (Analyse), so a screen can spread it over frames.
class GameReview final {
public:
    // The drops named, the costliest first.
    static constexpr std::size_t Named = 3;

    // One drop that cost the player.
    struct CostlyDrop {
        // The recording's action that picked the block up; the film stands
        // just before that drop when every action before it is applied.
        std::size_t CaptureAction = 0;
        std::int64_t Step = 0;
        Coach::Drag Played;
        Coach::Drag Better;
        double Lost = 0.0;  // the better drag's value less the played one's
    };

    // The rules must outlive the review. By default the search is the
    // hint's, and a 10-minute game takes well under a second on one core
    // (GameReview in tessera-bench-game). Throws std::invalid_argument, as
    // the headless game does, when the recording cannot be set up.
    GameReview(const GamePlay::PlayRules& rules, ActionRecording recording, Coach::Searcher::Options options = {});
    ~GameReview();
    GameReview(const GameReview&) = delete;
    GameReview& operator=(const GameReview&) = delete;

    // Looks at up to `drags` more of the player's drags; true once the whole
    // recording has been looked at.
    bool Analyse(std::size_t drags);
    bool IsDone() const { return _next >= _recording.Actions.size(); }
    // How far through the recording's actions the review is, 0 to 1.
    double Progress() const;
    std::size_t DragsJudged() const { return _judged; }
    // At most Named drops that lost value, the costliest first.
    const std::vector<CostlyDrop>& Costliest() const { return _costliest; }

private:
    // The drag the actions from `capture` on make, as cells a finger goes through.
    Coach::Drag PlayedFrom(std::size_t capture) const;
    void Judge(std::size_t capture);
    void Keep(CostlyDrop drop);

    const GamePlay::PlayRules& _rules;
    ActionRecording _recording;
    HeadlessGame _game;
    Coach::Searcher _searcher;
    std::int64_t _step = 0;
    std::size_t _next = 0;
    std::size_t _judged = 0;
    std::vector<CostlyDrop> _costliest;
};

}  // namespace Tessera::Replay
