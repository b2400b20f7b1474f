#pragma once

#include "engine/core/Vector2.h"

#include <string>
#include <string_view>

namespace Tessera::Tutorial {

// The argument of the wait for the Next button. The script's format gives it
// these members; the wait itself needs none of them.
struct TutorialModeModel {
    std::string Message;
    std::string Mode;
    std::string ElementName;
    int LockFlags = 0;
    float HandRotate = 0.0F;
    Engine::Vector2 HandStartOffset;
    Engine::Vector2 HandEndOffset;

    // Members missing from the text, or of the wrong kind, keep their defaults.
    static TutorialModeModel FromJson(std::string_view text);
};

}  // namespace Tessera::Tutorial
