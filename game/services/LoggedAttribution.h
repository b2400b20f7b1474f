#pragma once

#include "game/services/IAttribution.h"

namespace Tessera::Analytics {

// Desktop and browser builds have no attribution SDK: each event is written
// to the log, so a run shows what a phone would have sent.
class LoggedAttribution final : public IAttribution {
public:
    void SendInAppEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
};

}  // namespace Tessera::Analytics
