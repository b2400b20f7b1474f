#pragma once

#include "engine/core/Event.h"
#include "engine/core/IMessagePublisher.h"
#include "engine/core/IMessageReceiver.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

// Typed publish/subscribe, synchronous and re-entrant: a handler may publish
// (the nested delivery completes first), dispose any subscription including
// its own, or tear down the subscriber being delivered to.
class MessageBus final : public IMessagePublisher, public IMessageReceiver {
public:
    MessageBus() = default;
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;

protected:
    void PublishMessage(std::shared_ptr<IMessage> message) override;
    Subscription SubscribeExact(std::type_index type, RawHandler handler) override;

private:
    using Channel = Event<const std::shared_ptr<IMessage>&>;
    std::unordered_map<std::type_index, std::unique_ptr<Channel>> _channels;
};

}  // namespace Engine
