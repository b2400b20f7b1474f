#pragma once

#include "game/gameplay/DailyDate.h"

#include <string>

namespace Tessera::Profile {

// What the player did on one day's challenge.
struct DailyDay {
    GamePlay::DailyDate Date;
    // The ranked try was begun; there is no second one.
    bool IsRanked = false;
    // The ranked try was lost: its score is final.
    bool IsFinal = false;
    // The ranked try's score (as far as it went).
    int Score = 0;
    // The best score of any try of the day that counts (not the relaxed pace), and its replay file; -1 before any.
    int Best = -1;
    std::string BestReplay;
};

}  // namespace Tessera::Profile
