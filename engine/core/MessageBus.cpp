/*
 * Keeps one event per message type: subscribing makes it on first use, and publishing looks it up
 * and raises it.
 */
#include "engine/core/MessageBus.h"

namespace Engine {

void MessageBus::PublishMessage(std::shared_ptr<IMessage> message) {
    if (!message) {
        return;
    }
    // Through a reference, typeid gives the run-time type, so handlers of a base type are not
    // called.
    const IMessage& concrete = *message;
    const auto found = _channels.find(typeid(concrete));
    if (found == _channels.end()) {
        return;
    }
    found->second->Raise(message);
}

Subscription MessageBus::SubscribeExact(std::type_index type, RawHandler handler) {
    auto& channel = _channels[type];
    if (!channel) {
        channel = std::make_unique<Channel>();
    }
    return channel->Subscribe(std::move(handler));
}

}  // namespace Engine
