/*
 * Runs a RateUsManager against a real message bus, a real profile and the game's own config, with
 * advertising replaced by a log. Play time, level and window views go in as consumables of the
 * profile's inventory. What comes out is read in three places: the windows asked for over the bus,
 * the interstitial placements noted, and how often the caller's callback ran. One test calls the
 * check directly and closes the window by hand; the other starts it with a message.
 */
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "engine/core/MessageBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/configs/GamePlayConfig.h"
#include "game/gameplay/GameMode.h"
#include "game/messages/BoosterMessages.h"
#include "game/messages/WindowMessages.h"
#include "game/profile/UserProfile.h"
#include "game/services/IAdsManager.h"
#include "game/services/RateUsManager.h"
#include "game/ui/WindowModels.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tessera;
using GamePlay::GameMode;
namespace Msg = Tessera::Messages;

// Advertising that notes each interstitial asked for and closes it at once.
class InterstitialLog final : public Ads::IAdsManager {
public:
    Engine::Event<>& AdsInitialized() override { return _none; }
    Engine::Event<>& BannerLoaded() override { return _none; }
    Engine::Event<>& BannerLoadFailed() override { return _none; }
    Engine::Event<>& RewardedUnavailable() override { return _rewardedUnavailable; }
    bool IsDisabled() const override { return false; }
    void DisableAds() override {}
    bool IsAvailable() const override { return true; }
    void Initialize(Engine::IMessagePublisher& /*publisher*/) override {}
    void ShowBanner(bool /*isShow*/, std::string_view /*source*/) override {}
    void ShowRewardVideo(std::function<void(bool)> /*resultCallback*/, std::string_view /*placement*/) override {}
    // Calling back before returning lets a whole check finish inside one call, so the tests need
    // no clock. The placement is copied into a string, since a view need not outlive the call.
    void ShowInterstitial(std::function<void()> callback, std::string_view placement) override {
        placements.emplace_back(placement);
        if (callback) {
            callback();
        }
    }
    bool CanShowInterstitial() override { return true; }

    std::vector<std::string> placements;

private:
    Engine::Event<> _none;
    Engine::Event<> _rewardedUnavailable;
};

// Members are built in the order they are declared, so each stands after those it is given: data
// before preferences, and bus, profile, config and ads before the manager.
struct RateUsManagerTest : ::testing::Test {
    Tests::TempFolder temp;
    Engine::DataFolder data{temp.Path()};
    Engine::FilePreferences preferences{data};
    Engine::Resources resources{Tests::AssetsFolder()};
    std::shared_ptr<const Configs::GamePlayConfig> config = Configs::GamePlayConfig::Load(resources).Config;
    Engine::MessageBus bus;
    Profile::UserProfile profile{bus, Common::StarterSetConsumablesConfig({}), preferences};
    InterstitialLog ads;
    RateUsManager manager{bus, profile, *config, ads};
    std::vector<std::shared_ptr<const ::UI::Model::RateUsUiModel>> windows;
    // A window with another kind of model is kept as a null pointer: it still counts in the size,
    // and the null check in the table test then fails.
    Engine::Subscription opened = bus.Receive<Msg::UIOpenWindowMessage>([this](const Msg::UIOpenWindowMessage& message) {
        windows.push_back(std::dynamic_pointer_cast<const ::UI::Model::RateUsUiModel>(message.Model()));
    });
};

TEST_F(RateUsManagerTest, TheWindowAndTheInterstitialFollowPlayTimeLevelViewsAndMode) {
    // AtOnce means before CheckRateUs returns, AfterWindow only when the window's callback runs.
    enum class Ad { None, AtOnce, AfterWindow };
    struct Case {
        int PlaySeconds, Level, Views;
        bool IsStage;
        bool IsAsked;
        Ad Interstitial;
    };
    // Level 3 gets no interstitial even in stage play (600 s, one view), while level 4 gets one.
    // At 1000 s and level 6 the second view makes the difference: with one the window comes first,
    // with two the interstitial comes at once.
    const Case cases[] = {
        // A newcomer is asked once, from level 3 on.
        {600, 3, 0, true, true, Ad::None},
        {600, 3, 1, true, false, Ad::None},
        {600, 5, 1, true, false, Ad::AtOnce},
        {600, 2, 0, true, false, Ad::None},
        {899, 4, 0, true, true, Ad::AfterWindow},
        // From 900 s on: asked below level 3, or until two views.
        {900, 6, 2, true, false, Ad::AtOnce},
        {1000, 2, 5, true, true, Ad::None},
        {1000, 6, 1, true, true, Ad::AfterWindow},
        {1000, 6, 2, true, false, Ad::AtOnce},
        // Endless play never gets the level-up interstitial.
        {600, 5, 1, false, false, Ad::None},
        {1000, 6, 1, false, true, Ad::None},
    };
    for (const Case& c : cases) {
        const std::string where = "play " + std::to_string(c.PlaySeconds) + " s, level " + std::to_string(c.Level) + ", views " +
                                  std::to_string(c.Views) + (c.IsStage ? ", stage" : ", endless");
        // The profile carries over from row to row, so all three values are written each time.
        // They have to replace the old ones: views go from 5 to 1, and the row with 1 expects the
        // window.
        profile.Inventory().Inventory().UpdateConsumables(
            {{"TimeInGame", c.PlaySeconds}, {config->LevelConsumable()->Uid(), c.Level}, {"RateUs", c.Views}});
        windows.clear();
        ads.placements.clear();
        int calledBack = 0;
        manager.CheckRateUs(c.IsStage ? GameMode::Stage() : GameMode::Endless(), [&calledBack] { ++calledBack; });

        // An assertion that stops the test, because windows[0] is read below.
        ASSERT_EQ(windows.size(), c.IsAsked ? 1U : 0U) << where;
        const std::vector<std::string> interstitial{RateUsManager::InterstitialPlacement};
        // Looked at before the window closes, so an AfterWindow row must still have an empty list
        // here.
        EXPECT_EQ(ads.placements, c.Interstitial == Ad::AtOnce ? interstitial : std::vector<std::string>{}) << where;
        if (c.IsAsked) {
            ASSERT_NE(windows[0], nullptr) << where;
            EXPECT_EQ(calledBack, 0) << where << ": nothing goes on while the window is up";
            windows[0]->CallBack()();  // what the window does once it has closed
            EXPECT_EQ(ads.placements, c.Interstitial == Ad::AfterWindow ? interstitial : std::vector<std::string>{}) << where;
        }
        EXPECT_EQ(calledBack, 1) << where << ": the caller hears once that the check is over";
    }
}

// The same values as the table's row of 1000 s, level 6 and two views. The results are read right
// after Publish, so the check has to run within it. The placement is spelled out here, so changing
// the constant fails this test though the table would still pass.
TEST_F(RateUsManagerTest, TheLevelCompleteWindowsMessageRunsTheCheck) {
    profile.Inventory().Inventory().UpdateConsumables({{"TimeInGame", 1000}, {config->LevelConsumable()->Uid(), 6}, {"RateUs", 2}});
    bus.Publish<Msg::CheckRateUsMessage>(GameMode::Stage());
    EXPECT_TRUE(windows.empty());
    EXPECT_EQ(ads.placements, std::vector<std::string>{"ad_on_level_up"});
}

}  // namespace
