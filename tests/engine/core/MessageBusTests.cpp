/*
 * Checks how the message bus routes and orders deliveries. Handlers subscribed with Receive append
 * to a shared log, messages are published, and the log is compared whole, so a missing, extra or
 * misplaced delivery fails the test. The last test changes the subscriptions from inside a running
 * handler, where the bus must skip a subscriber that is already gone.
 */
#include "engine/core/CompositeSubscription.h"
#include "engine/core/MessageBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Ping : Engine::IMessage {
    explicit Ping(int value = 0) : Value(value) {}
    int Value;
};
struct SpecialPing final : Ping {
    using Ping::Ping;
};
struct Pong final : Engine::IMessage {};

// A subscriber that can be torn down by another handler mid-delivery.
struct Listener {
    explicit Listener(Engine::MessageBus& bus, std::vector<std::string>& log) {
        subscriptions += bus.Receive<Ping>([&log](const Ping& ping) { log.push_back("listener " + std::to_string(ping.Value)); });
    }
    // Owns the subscription, so destroying the Listener also ends its deliveries. The handler
    // holds only a reference to the log, which must outlive it.
    Engine::CompositeSubscription subscriptions;
};

}  // namespace

TEST(MessageBusTests, DeliversByExactRuntimeTypeOnly) {
    Engine::MessageBus bus;
    std::vector<std::string> log;
    auto base = bus.Receive<Ping>([&](const Ping&) { log.push_back("ping"); });
    auto special =
        bus.Receive<SpecialPing>([&](const std::shared_ptr<SpecialPing>& m) { log.push_back("special " + std::to_string(m->Value)); });
    // Published through its base type, as a replay does with stored records.
    std::shared_ptr<Engine::IMessage> stored = std::make_shared<SpecialPing>(3);
    bus.Publish(stored);
    bus.Publish<Ping>(1);
    bus.Publish<Pong>();  // nobody subscribes: dropped
    bus.Publish(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"special 3", "ping"}));
}

TEST(MessageBusTests, HandlerMayPublishAndNestedDeliveryCompletesFirst) {
    Engine::MessageBus bus;
    std::vector<std::string> log;
    auto pingHandler = bus.Receive<Ping>([&](const Ping&) {
        log.push_back("ping begin");
        // Delivery happens inside this call: the pong handler runs before Publish returns. A
        // queued bus would log begin, end, pong instead.
        bus.Publish<Pong>();
        log.push_back("ping end");
    });
    auto pongHandler = bus.Receive<Pong>([&](const Pong&) { log.push_back("pong"); });
    bus.Publish<Ping>();
    EXPECT_EQ(log, (std::vector<std::string>{"ping begin", "pong", "ping end"}));
}

TEST(MessageBusTests, HandlerMayTearDownTheSubscriberBeingDeliveredTo) {
    Engine::MessageBus bus;
    std::vector<std::string> log;
    std::unique_ptr<Listener> listener;
    auto switcher = bus.Receive<Ping>([&](const Ping&) {
        log.push_back("switch");
        listener.reset();  // like a state switch disposing the old state
    });
    // Subscribed after the switcher, so on the first Ping it is destroyed before its own turn; a
    // delivery that ignored the change would still log "listener 1".
    listener = std::make_unique<Listener>(bus, log);
    bus.Publish<Ping>(1);
    bus.Publish<Ping>(2);
    EXPECT_EQ(log, (std::vector<std::string>{"switch", "switch"}));

    Engine::Subscription self;
    int calls = 0;
    self = bus.Receive<Pong>([&](const Pong&) {
        ++calls;
        self.Dispose();
    });
    bus.Publish<Pong>();
    bus.Publish<Pong>();
    EXPECT_EQ(calls, 1);
}
