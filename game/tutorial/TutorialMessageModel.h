#pragma once

#include "engine/core/Vector2.h"

#include <string_view>

namespace Tessera::Tutorial {

// The argument of a message: which of the overlay's message pictures the
// balloon shows, and whether the Next button and the "20" picture show with
// it. Position is part of the script's format but not applied.
struct TutorialMessageModel {
    int MessageId = 0;
    Engine::Vector2 Position;
    bool IsShowNextButton = false;
    bool IsShow20 = false;

    // Members missing from the text, or of the wrong kind, keep their defaults.
    static TutorialMessageModel FromJson(std::string_view text);
};

}  // namespace Tessera::Tutorial
