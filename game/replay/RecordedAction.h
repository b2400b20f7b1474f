#pragma once

#include "game/gameplay/PlayAction.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Tessera::Replay {

// One thing done to a recorded game, stamped with the fixed steps of game
// time that had passed when it was done: the player's action as the session
// took it, or a booster the screen gave (the reward of a video), which the
// session does not give itself.
struct RecordedAction {
    struct Gift {
        std::string Uid;
        int Count = 0;

        bool operator==(const Gift&) const = default;
    };

    std::int64_t Step = 0;
    std::variant<GamePlay::PlayAction, Gift> What;

    bool operator==(const RecordedAction&) const = default;
};

}  // namespace Tessera::Replay
