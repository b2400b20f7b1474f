#pragma once

#include "common/json/Json.h"

#include <string>

namespace Tessera::Analytics {

// Where the analytics events go: what the game needs of an app-analytics
// SDK. A sink may keep what it is given until Flush, as SDKs buffer.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;

    // parameters: a flat object, sent in its member order.
    virtual void ReportEvent(const std::string& name, const Common::JsonValue& parameters) = 0;
    // Sends what is buffered now.
    virtual void Flush() = 0;
    // price in the currency's units; currency as an ISO 4217 code.
    virtual void ReportRevenue(double price, const std::string& currency) = 0;
};

}  // namespace Tessera::Analytics
