#pragma once

#include <functional>

namespace Tessera::GamePlay {
class IGameMode;
}

namespace Tessera {

// Decides, after a won stage level, whether to ask for a rating.
class IRateUsManager {
public:
    virtual ~IRateUsManager() = default;

    // callback runs when the decision's interstitial (if any) is over.
    virtual void CheckRateUs(const GamePlay::IGameMode& mode, std::function<void()> callback) = 0;
};

}  // namespace Tessera
