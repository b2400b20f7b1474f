#pragma once

#include "engine/core/IMessage.h"

#include <memory>
#include <utility>

namespace Engine {

// The publishing side of a bus. Messages are shared: receivers may keep them.
class IMessagePublisher {
public:
    virtual ~IMessagePublisher() = default;

    // Delivers synchronously to every subscriber of the message's exact
    // run-time type; dropped when nobody subscribes. Null is ignored.
    void Publish(std::shared_ptr<IMessage> message) { PublishMessage(std::move(message)); }

    template <class T, class... A>
    void Publish(A&&... args) {
        PublishMessage(std::make_shared<T>(std::forward<A>(args)...));
    }

protected:
    virtual void PublishMessage(std::shared_ptr<IMessage> message) = 0;
};

}  // namespace Engine
