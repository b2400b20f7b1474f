#pragma once

#include "common/json/Json.h"
#include "common/messages/BaseRecordMessage.h"

#include <string>
#include <utility>

namespace Tessera::Analytics {

// An analytics event on the game's bus: a name and a flat map of
// parameters in the order the analytics service sends them.
class BaseAnalyticsEvent : public ::Messages::BaseRecordMessage {
public:
    const Common::JsonValue& Data() const { return _data; }
    const std::string& EventName() const { return _eventName; }
    // Whether the device reported a network connection when the event was made.
    bool Connection() const { return _connection; }
    // The name, " - ", then "key:value , " for every parameter in order.
    std::string GetDebugMessage() const;

protected:
    explicit BaseAnalyticsEvent(std::string eventName, bool connection = false)
        : _data(Common::JsonValue::object()), _eventName(std::move(eventName)), _connection(connection) {}

    Common::JsonValue _data;

private:
    std::string _eventName;
    bool _connection;
};

}  // namespace Tessera::Analytics
