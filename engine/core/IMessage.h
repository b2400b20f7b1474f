#pragma once

namespace Engine {

// Marker of everything that travels on a MessageBus. Delivery is by the
// message's exact run-time type, so the type must be polymorphic.
class IMessage {
public:
    virtual ~IMessage() = default;
};

}  // namespace Engine
