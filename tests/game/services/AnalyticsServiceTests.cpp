/*
 * Publishes game events on a message bus and compares the exact calls that reach the analytics
 * sink, as text. The service under test owns the sink, and the sink writes into a vector that the
 * fixture keeps, so a test can read the calls while the service is alive. Nothing runs between
 * publishing and comparing, so a report has to reach the sink inside the publish call itself. A
 * table covers the name, parameters and flush of game events; a second test covers the
 * application's pause and quit and the log lines.
 */
#include "common/loop/IApplication.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/StoreMessages.h"
#include "game/services/AdsEvents.h"
#include "game/services/AnalyticsService.h"
#include "game/services/LevelEvents.h"
#include "game/services/RateUsEvent.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tessera;
using Ads::AdsType;
using GamePlay::GameMode;
namespace Msg = Tessera::Messages;

// Writes down every call as "name {parameters}", "flush" or "revenue price currency".
class RecordingSink final : public Analytics::IAnalyticsSink {
public:
    // The service takes ownership of the sink, so the sink holds only a reference to the list; the
    // list has to outlive the service.
    explicit RecordingSink(std::vector<std::string>& calls) : _calls(calls) {}
    void ReportEvent(const std::string& name, const Common::JsonValue& parameters) override {
        // Comparing encoded text makes the order of the parameters part of the expectation, not
        // only their names and values.
        _calls.push_back(name + " " + Common::Json::Encode(parameters));
    }
    void Flush() override { _calls.emplace_back("flush"); }
    void ReportRevenue(double price, const std::string& currency) override {
        // fmt prints a double in its shortest form, so 1.99 gives "1.99" and 0.0 gives "0", while
        // the JSON of the same price reads 0.0.
        _calls.push_back(fmt::format("revenue {} {}", price, currency));
    }

private:
    std::vector<std::string>& _calls;
};

// The two events are public members, so a test can raise them directly in place of a real pause or
// quit.
class FakeApplication final : public Common::IApplication {
public:
    QuitEvent& ApplicationQuit() override { return quit; }
    PauseEvent& ApplicationPause() override { return pause; }
    QuitEvent quit;
    PauseEvent pause;
};

// Only LocalizedPrice varies, because the reported price is read from it. The display text with
// its comma stays the same and appears in none of the expected calls.
Msg::StoreProduct Product(const char* price) {
    Msg::StoreProduct product;
    product.Id = "noads";
    product.IsoCurrencyCode = "EUR";
    product.LocalizedPrice = price;
    product.LocalizedPriceString = "1,99 €";
    return product;
}

// Members are built in this order and destroyed in reverse. The service comes last because it is
// given the bus, the application and, through its sink, the list of calls, and these must exist
// before it and after it.
struct AnalyticsServiceTest : ::testing::Test {
    Engine::LogCapture log;
    Engine::MessageBus bus;
    FakeApplication application;
    std::vector<std::string> calls;
    Analytics::AnalyticsService service{bus, application, std::make_unique<RecordingSink>(calls)};
};

TEST_F(AnalyticsServiceTest, EveryEventReachesTheSinkWithItsNameAndParametersInOrder) {
    struct Case {
        const char* Event;
        // A function hides the message type, since each message has its own argument list and one
        // table has to hold them together.
        std::function<void(Engine::MessageBus&)> Publish;
        std::vector<std::string> Calls;
    };
    // Arguments and reports do not match one to one. LevelStartedEvent(4, 2, Stage) reports
    // level_count 2 and leaves the 4 out, and the endless mode is named "infinity". Purchases
    // bring no flush; a successful one adds a revenue call, and a price that is not wholly a
    // number, such as "1,99 €", counts as 0 and not as 1.
    const std::vector<Case> cases = {
        {"rewarded video not ready",
         [](Engine::MessageBus& b) { b.Publish<Analytics::AdsAvailableEvent>(false, AdsType::rewarded, "continue", false); },
         {R"(video_ads_available {"ad_type":"rewarded","placement":"continue","result":"not_available","connection":false})", "flush"}},
        {"interstitial ready",
         [](Engine::MessageBus& b) { b.Publish<Analytics::AdsAvailableEvent>(true, AdsType::interstitial, "HOME_BUTTON", true); },
         {R"(video_ads_available {"ad_type":"interstitial","placement":"HOME_BUTTON","result":"success","connection":true})", "flush"}},
        {"interstitial started",
         [](Engine::MessageBus& b) { b.Publish<Analytics::AdsStartedEvent>(AdsType::interstitial, "ad_on_level_up", "start", true); },
         {R"(video_ads_started {"ad_type":"interstitial","placement":"ad_on_level_up","result":"start","connection":true})", "flush"}},
        {"banner watched",
         [](Engine::MessageBus& b) { b.Publish<Analytics::AdsWatchedEvent>(AdsType::banner, "start", "watched", true); },
         {R"(video_ads_watch {"ad_type":"banner","placement":"start","result":"watched","connection":true})", "flush"}},
        {"rewarded clicked",
         [](Engine::MessageBus& b) { b.Publish<Analytics::AdsWatchedEvent>(AdsType::rewarded, "get_Froze", "clicked", false); },
         {R"(video_ads_watch {"ad_type":"rewarded","placement":"get_Froze","result":"clicked","connection":false})", "flush"}},
        {"stage level started",
         [](Engine::MessageBus& b) { b.Publish<Analytics::LevelStartedEvent>(4, 2, GameMode::Stage()); },
         {R"(level_start {"game_mode":"stage","level_count":2})", "flush"}},
        {"endless game started",
         [](Engine::MessageBus& b) { b.Publish<Analytics::LevelStartedEvent>(1, 7, GameMode::Endless()); },
         {R"(level_start {"game_mode":"infinity","level_count":7})", "flush"}},
        {"stage level won",
         [](Engine::MessageBus& b) { b.Publish<Analytics::LevelFinishedEvent>(4, "win", 75, 2, GameMode::Stage(), 1234, 0); },
         {R"(level_finish {"game_mode":"stage","result":"win","time":75,"progress":1234,"continue":0,"level_count":2})", "flush"}},
        {"endless game left",
         [](Engine::MessageBus& b) { b.Publish<Analytics::LevelFinishedEvent>(1, "leave", 300, 7, GameMode::Endless(), 5000, 1); },
         {R"(level_finish {"game_mode":"infinity","result":"leave","time":300,"progress":5000,"continue":1,"level_count":7})", "flush"}},
        // Waits for the next flush, which the level's finish brings right after.
        {"level up", [](Engine::MessageBus& b) { b.Publish<Analytics::LevelUpEvent>(5); }, {R"(level_up {"level":5})"}},
        {"rated four",
         [](Engine::MessageBus& b) { b.Publish<Analytics::RateUsEvent>(4); },
         {R"(rate_us {"show_reason":"new_player","rate_result":4})", "flush"}},
        {"rating later",
         [](Engine::MessageBus& b) { b.Publish<Analytics::RateUsEvent>(0); },
         {R"(rate_us {"show_reason":"new_player","rate_result":0})", "flush"}},
        {"purchase",
         [](Engine::MessageBus& b) { b.Publish<Msg::PurchaseResultMessage>(true, Product("1.99")); },
         {R"(payment_succeed {"inapp_id":"noads","currency":"EUR","price":1.99,"inapp_type":"noads"})", "revenue 1.99 EUR"}},
        {"failed purchase: no revenue",
         [](Engine::MessageBus& b) { b.Publish<Msg::PurchaseResultMessage>(false, Product("1.99")); },
         {R"(payment_fail {"inapp_id":"noads","currency":"EUR","price":1.99,"inapp_type":"noads"})"}},
        {"price that is no number",
         [](Engine::MessageBus& b) { b.Publish<Msg::PurchaseResultMessage>(true, Product("1,99 €")); },
         {R"(payment_succeed {"inapp_id":"noads","currency":"EUR","price":0.0,"inapp_type":"noads"})", "revenue 0 EUR"}},
    };
    for (const Case& c : cases) {
        // One service and one list serve the whole table, so without this a case would also see
        // the calls of the cases before it.
        calls.clear();
        c.Publish(bus);
        // The whole list is compared, so a surplus call fails as well, such as a revenue after a
        // failed purchase or a flush after a level up.
        EXPECT_EQ(calls, c.Calls) << c.Event;
    }
}

TEST_F(AnalyticsServiceTest, PauseResumeAndQuitFlushAndEachEventIsLoggedAsItsDebugLine) {
    // Going into pause and coming back both count: true and false each bring one flush, and
    // quitting brings the third.
    application.pause.Raise(application, true);
    application.pause.Raise(application, false);
    application.quit.Raise(application);
    // The list holds flushes alone, so pausing and quitting report no event of their own.
    EXPECT_EQ(calls, (std::vector<std::string>{"flush", "flush", "flush"}));

    bus.Publish<Analytics::LevelFinishedEvent>(4, "win", 75, 2, GameMode::Stage(), 1234, 0);
    // The expected line writes each parameter as name:value followed by " , ", the last one
    // included, which is why the text ends in a separator.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                             "level_finish - game_mode:stage , result:win , time:75 , progress:1234 , continue:0 , level_count:2 , "));
    bus.Publish<Msg::PurchaseResultMessage>(true, Product("1.99"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "********** payment_succeed *********"));
}

}  // namespace
