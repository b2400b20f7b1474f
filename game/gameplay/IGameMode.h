#pragma once

#include <string>

namespace Tessera::GamePlay {

// A play mode. The modes are shared objects compared by identity; their
// names key the best scores and the progress files.
class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual const std::string& Name() const = 0;
    // The mode whose rules a game of this one plays by (the daily challenge plays the endless rules); itself for the others.
    virtual const IGameMode& Rules() const { return *this; }
};

}  // namespace Tessera::GamePlay
