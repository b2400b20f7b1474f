#pragma once

#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/IInventory.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/BaseGameFSMObject.h"
#include "game/flow/GameServices.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Messages.h"
#include "game/profile/IUserProfile.h"
#include "game/services/AdsNetworkChoice.h"
#include "game/services/LevelEvents.h"
#include "game/ui/WindowModels.h"
#include "game/view/GameView.h"
#include "game/view/IGameView.h"
#include "tests/game/flow/PlayWorld.h"
#include "tests/game/flow/SessionClock.h"

#include <gtest/gtest.h>

namespace Tessera::Tests {

// A booted game in its main menu, with a recorder of what play publishes.
struct PlaySessionFixture : ::testing::Test {
    PlayWorld world;
    std::unique_ptr<MessageRecorder> recorder;
    // The advertising the game boots with; a fixture may choose another before SetUp.
    Ads::AdsNetworkChoice adsNetwork = Ads::AdsNetworkChoice::House;

    void SetUp() override {
        ASSERT_TRUE(world.IsStarted());
        FSM::Bootstrapper::Options options;
        options.Root.FixedSeed = 99;
        options.Root.Services = FSM::DefaultGameServices(adsNetwork);
        world.Boot(options);
        recorder = std::make_unique<MessageRecorder>(world.Bus());
        recorder->Record<Messages::UIOpenWindowMessage>()
            .Record<Messages::UICloseWindowMessage>()
            .Record<Messages::LevelUpRecord>()
            .Record<Analytics::LevelFinishedEvent>()
            .Record<Analytics::LevelStartedEvent>()
            .Record<Analytics::LevelUpEvent>()
            .Record<Messages::GamePlayTimerMessage>()
            .Record<Messages::UpdateConsumablesMessage>();
    }

    Common::IInventory& Inventory() { return world.Root().UserProfile().Inventory().Inventory(); }
    const Configs::IGamePlayConfig& Config() { return world.Root().GamePlayConfig(); }
    int Count(const std::string& uid) { return Inventory().GetConsumableCount(uid); }
    const std::string& Score() { return Config().ScoreConsumable()->Uid(); }
    const std::string& Level() { return Config().LevelConsumable()->Uid(); }
    const std::string& TimeInGame() { return Config().TimeInGameConsumable()->Uid(); }

    // Does the line clock count now (nothing holding the lines back)?
    static bool IsSpawnRunning(const FSM::BaseGameFSMObject& state) { return state.Session() && state.Session()->IsSpawnRunning(); }
    // Does game time stand (every clock and the countdown on screen)?
    static bool IsTimeStopped(const FSM::BaseGameFSMObject& state) { return state.Session() && state.Session()->Pauses().IsStopped(); }

    // The models of the open requests of that type, oldest first.
    template <class T>
    std::vector<std::shared_ptr<const T>> Requests() const {
        std::vector<std::shared_ptr<const T>> found;
        for (const auto& open : recorder->All<Messages::UIOpenWindowMessage>()) {
            if (auto model = std::dynamic_pointer_cast<const T>(open->Model())) {
                found.push_back(model);
            }
        }
        return found;
    }

    // True when one inventory update set exactly these pairs.
    bool WasUpdatedTogether(const std::vector<Common::ConsumablePair>& pairs) const {
        for (const auto& update : recorder->All<Messages::UpdateConsumablesMessage>()) {
            // Compares the whole list including its order, so a longer update, or the same pairs
            // spread over two updates, does not match.
            if (update->ConsumableData() == pairs) {
                return true;
            }
        }
        return false;
    }

    // Spawns lines at once until the board overflows, skipping every offer on the way.
    void PlayUntilLost(FSM::BaseGameFSMObject& state) {
        std::size_t offers = 0;
        for (int i = 0; i < 60 && Requests<::UI::Model::UIAdsModel>().empty(); ++i) {
            const auto asked = Requests<::UI::Model::UIOfferModel>();
            if (asked.size() > offers) {
                offers = asked.size();
                world.Bus().Publish<Messages::OfferResultMessage>(true, Common::ConsumablePair{asked.back()->Consumable()->Uid(), 1});
            }
            SpawnNow(state);
            world.Seconds(0.3);
        }
    }
};

}  // namespace Tessera::Tests
