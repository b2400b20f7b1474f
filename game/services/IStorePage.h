#pragma once

namespace Tessera {

// The game's page in the platform's app store, where a player who liked the
// game can rate it there.
class IStorePage {
public:
    virtual ~IStorePage() = default;
    virtual void Open() = 0;
};

}  // namespace Tessera
