#pragma once

#include <string>

namespace Tessera::GamePlay {

// A play mode. The two modes are shared objects compared by identity; their
// names key the best scores and the progress files.
class IGameMode {
public:
    virtual ~IGameMode() = default;
    virtual const std::string& Name() const = 0;
};

}  // namespace Tessera::GamePlay
