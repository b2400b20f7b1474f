#include "common/windows/UIAggregator.h"
#include "common/windows/UIManager.h"
#include "engine/input/Input.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/GameRoot.h"
#include "game/messages/Messages.h"
#include "game/profile/IUserProfile.h"
#include "game/profile/LocalStorage.h"
#include "game/services/IAdsManager.h"
#include "game/tutorial/StandInTutorialManager.h"
#include "tests/common/windows/WindowTestSupport.h"
#include "tests/game/flow/PlayWorld.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace Msg = Tessera::Messages;
using Tessera::Tests::PlayWorld;

struct GameRootFixture : ::testing::Test {
    PlayWorld world;

    void SetUp() override { ASSERT_TRUE(world.IsStarted()); }
    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }
};

TEST_F(GameRootFixture, AdvertisingIsOffWhenEitherNoAdsCounterWasSavedAndOnOtherwise) {
    struct Case {
        const char* Consumables;
        bool IsDisabled;
    };
    for (const Case& item : {Case{R"({"NoAds":1})", true}, Case{R"({"noads":1})", true}, Case{R"({"Score":3})", false}}) {
        PlayWorld fresh;
        std::filesystem::create_directories(fresh.DataPath());
        Common::JsonValue data = Common::JsonValue::object();
        data["Consumables"] = item.Consumables;
        std::ofstream(fresh.DataPath() / "save", std::ios::binary) << Tessera::Storages::LocalStorage::Encode(Common::Json::Encode(data));
        fresh.Boot();
        EXPECT_EQ(fresh.Root().AdsManager().IsDisabled(), item.IsDisabled) << item.Consumables;
    }
}

TEST_F(GameRootFixture, ASuccessfulPurchaseGrantsBothNoAdsCountersInOneUpdate) {
    world.Boot();
    std::vector<std::vector<Common::ConsumablePair>> updates;
    Engine::Subscription watch = world.Bus().Receive<Msg::UpdateConsumablesMessage>(
        [&](const Msg::UpdateConsumablesMessage& message) { updates.push_back(message.ConsumableData()); });
    world.Bus().Publish<Msg::PurchaseResultMessage>(false, Msg::StoreProduct{});
    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(world.Root().AdsManager().IsDisabled());
    world.Bus().Publish<Msg::PurchaseResultMessage>(true, [] {
        Msg::StoreProduct product;
        product.Id = "noads";
        return product;
    }());
    EXPECT_EQ(updates, (std::vector<std::vector<Common::ConsumablePair>>{{{"NoAds", 1}, {"noads", 1}}}));
    EXPECT_TRUE(world.Root().AdsManager().IsDisabled());
}

TEST_F(GameRootFixture, RestartingTheTutorialFinishesItOnceWhenItIsCompleteAgain) {
    world.Boot();
    auto& tutorial = dynamic_cast<Tessera::Tutorial::StandInTutorialManager&>(world.Root().TutorialManager());
    const std::string uid = world.Root().GamePlayConfig().TutorialComplete()->Uid();
    Inventory().UpdateConsumables({{uid, 1}});
    const int initializations = tutorial.InitializeCount();
    world.Bus().Publish<Msg::SystemStartTutotialClickMessage>();
    EXPECT_EQ(Inventory().GetConsumableCount(uid), 0);
    EXPECT_EQ(tutorial.InitializeCount(), initializations + 1);
    Inventory().UpdateConsumables({{uid, 2}});
    EXPECT_EQ(tutorial.FinishCount(), 0) << "only exactly 1 counts as complete";
    Inventory().UpdateConsumables({{uid, 1}});
    EXPECT_EQ(tutorial.FinishCount(), 1);
    Inventory().UpdateConsumables({{uid, 0}});
    Inventory().UpdateConsumables({{uid, 1}});
    EXPECT_EQ(tutorial.FinishCount(), 1) << "the watcher is gone";
}

TEST_F(GameRootFixture, AVideoThatGrantsNothingLeavesTheInventoryAsItWas) {
    world.Boot();
    Inventory().UpdateConsumables({{"Froze", 2}});
    world.Bus().Publish<Msg::InsufficientResourcesMessage>("Froze", 3, "get_Froze");
    EXPECT_EQ(Inventory().GetConsumableCount("Froze"), 2);
    bool wasCalledBack = false;
    world.Bus().Publish<Msg::InterstitialMessage>("HOME_BUTTON", [&] { wasCalledBack = true; });
    EXPECT_TRUE(wasCalledBack) << "no interstitial is shown, so the game goes on at once";
}

TEST_F(GameRootFixture, CloseApplicationQuitsWithItsExitCode) {
    world.Boot();
    world.Bus().Publish<Msg::CloseApplicationMessage>(3);
    EXPECT_TRUE(world.App().IsQuitRequested());
    EXPECT_EQ(world.App().ExitCode(), 3);
}

TEST_F(GameRootFixture, TheBackKeyClosesTheTopWindowThatOffersAClose) {
    world.Templates().Register("prefabs/TestView", [](Engine::Scene& scene) -> Engine::GameObject& {
        auto& root = scene.CreateGameObject("TestView");
        auto& view = root.AddComponent<Tessera::Tests::TestView>();
        view.WireCloseButton(scene.CreateGameObject("CloseButton", &root));
        return root;
    });
    world.Boot();
    // A window built here stands for any window whose view has a close button.
    Common::UIManager& windows = world.Root().UIManager();
    EXPECT_FALSE(windows.OnEscapeClick()) << "nothing is open in the main menu";
    auto window = std::make_shared<Tessera::Tests::TestWindow>(world.Root().UIAggregator(), "Test", false);
    windows.AddWindow(window);
    world.Bus().Publish<Msg::UIOpenWindowMessage>(std::make_shared<Common::BaseWindowModel>(Common::WindowType("Test")));
    ASSERT_EQ(windows.GetTopWindow(), window.get());
    world.Input().PushKeyDown(Engine::KeyCode::Escape);
    world.Frame();
    world.Input().PushKeyUp(Engine::KeyCode::Escape);
    world.Frame();
    EXPECT_EQ(windows.GetActiveWindow(Common::WindowType("Test")), nullptr);
    EXPECT_EQ(window->Closes, 1);
}

}  // namespace
