#pragma once

#include <memory>
#include <string>

namespace Tessera::Configs {

// A config the game reads at start. Problems it can live with were logged and
// replaced by safe values. A problem it cannot live with was logged as well,
// and leaves no config but a refusal naming the asset and the field: the
// caller logs it as it refuses to start.
template <class T>
struct ConfigLoad {
    std::shared_ptr<const T> Config;
    std::string Refusal;

    bool IsUsable() const { return Config != nullptr; }
};

}  // namespace Tessera::Configs
