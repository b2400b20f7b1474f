#pragma once

#include "game/services/IStorePage.h"

namespace Tessera {

// Desktop and browser builds belong to no app store: opening the game's page
// there is written to the log, so a run shows when a phone would have opened it.
class LoggedStorePage final : public IStorePage {
public:
    void Open() override;
};

}  // namespace Tessera
