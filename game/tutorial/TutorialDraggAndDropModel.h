#pragma once

#include "engine/core/Vector2.h"

#include <string_view>
#include <vector>

namespace Tessera::Tutorial {

// The argument of a guided drag or merge: the cells the hand travels through,
// the cells the player may not pick up, and the target cell. MessageId,
// BalloonPosition and CaptureIndex are part of the script's format but not
// used by the actions.
struct TutorialDraggAndDropModel {
    int MessageId = 0;
    std::vector<int> HandPath;
    std::vector<int> LockedCells;
    Engine::Vector2 BalloonPosition;
    int CaptureIndex = 0;
    int MergeIndex = 0;

    // Members missing from the text, or of the wrong kind, keep their defaults.
    static TutorialDraggAndDropModel FromJson(std::string_view text);
};

}  // namespace Tessera::Tutorial
