#pragma once

#include <map>
#include <string>

namespace Tessera::Analytics {

// The attribution SDK, for the events the store sends it.
class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void SendInAppEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace Tessera::Analytics
