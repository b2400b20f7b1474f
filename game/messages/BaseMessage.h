#pragma once

#include "common/messages/BaseRecordMessage.h"
#include "common/messages/IMessage.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Subscription.h"

#include <memory>
#include <utility>

namespace Tessera::Messages {

using ::Messages::BaseRecordMessage;
using ::Messages::IMessage;

// A message of the process-wide default bus. One instance of T serves every
// publication: the publisher overwrites its fields and calls PublishSelf(), so
// a receiver that keeps the message sees the latest request, not its own.
template <class T>
class BaseMessage : public IMessage {
public:
    // The shared instance, made the first time T is used.
    static T& Message() { return *Instance(); }

    // Subscribes on the default bus; the handler takes `const T&`.
    template <class F>
    [[nodiscard]] static Engine::Subscription Receive(F&& handler) {
        return Engine::MessageBus::Default().Receive<T>(std::forward<F>(handler));
    }

    // Publishes the shared instance on the default bus.
    void PublishSelf() { Engine::MessageBus::Default().Publish(std::static_pointer_cast<IMessage>(Instance())); }

protected:
    BaseMessage() = default;

private:
    static const std::shared_ptr<T>& Instance() {
        static const std::shared_ptr<T> instance(new T());
        return instance;
    }
};

}  // namespace Tessera::Messages
