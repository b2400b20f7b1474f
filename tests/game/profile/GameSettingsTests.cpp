/*
 * Checks settings that are kept as consumable counts in the inventory: switches, and a text size
 * in per cent. A setter writes the count, the inventory announces it on the bus, and Changed is
 * raised after that. Counts changed directly in the inventory reach the getters too, but do not
 * raise Changed. Initialize takes over counts that were there before the settings object was
 * built.
 */
#include "common/inventory/Inventory.h"
#include "common/inventory/StarterSetConsumablesConfig.h"
#include "common/messages/UpdateConsumablesMessage.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "game/profile/GameSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Tessera::Profile::GameSettings;

// The members are declared in the order they depend on each other. onChanged comes last and so is
// destroyed first, before the counter its callback raises and the settings it listens to.
struct GameSettingsFixture : ::testing::Test {
    Engine::MessageBus bus;
    Common::Inventory inventory{bus, Common::StarterSetConsumablesConfig({})};
    GameSettings settings{inventory, bus};
    int changed = 0;
    Engine::Subscription onChanged = settings.Changed().Subscribe([this] { ++changed; });
};

}  // namespace

TEST_F(GameSettingsFixture, ASwitchIsOnForAPositiveCountOnly) {
    struct Case {
        std::optional<int> Count;  // none: uid never written
        bool IsOn;
    };
    // The count of 2 shows that any positive number means on, not just the 1 that a setter writes.
    // A count never written reads as off, like 0.
    const Case cases[] = {{std::nullopt, false}, {0, false}, {-1, false}, {1, true}, {2, true}};
    for (const auto& test : cases) {
        Common::Inventory fresh(bus, Common::StarterSetConsumablesConfig({}));
        if (test.Count) {
            fresh.UpdateConsumables({{GameSettings::SoundOn, *test.Count}, {GameSettings::MusicOn, *test.Count}});
        }
        GameSettings read(fresh, bus);
        read.Initialize();
        // -99 is not among the counts and marks the never-written case in a failure message.
        EXPECT_EQ(read.IsSoundOn(), test.IsOn) << test.Count.value_or(-99);
        EXPECT_EQ(read.IsMusicOn(), test.IsOn) << test.Count.value_or(-99);
    }
}

TEST_F(GameSettingsFixture, TurningASwitchWritesItsConsumableAndRaisesChangedOnce) {
    inventory.UpdateConsumables({{GameSettings::SoundOn, 1}, {GameSettings::MusicOn, 1}});
    // The fixture's settings were not initialized here, so this value came from the inventory
    // update made after they were built.
    ASSERT_TRUE(settings.IsMusicOn());
    std::vector<Common::ConsumablePair> announced;
    // Stays at -1 if no message arrives. The 0 expected below thus proves both that the message
    // came and that Changed had not yet been raised.
    int changedWhenAnnounced = -1;
    auto onUpdate = bus.Receive<Messages::UpdateConsumablesMessage>([&](const Messages::UpdateConsumablesMessage& message) {
        announced = message.ConsumableData();
        changedWhenAnnounced = changed;
    });
    settings.SetIsMusicOn(false);
    EXPECT_EQ(changedWhenAnnounced, 0) << "Changed comes after the inventory has been written";
    // The message carries the switch that was set and nothing else; off is written as a count of
    // 0, not by removing the entry.
    EXPECT_EQ(announced, (std::vector<Common::ConsumablePair>{{"MusicOn", 0}}));
    EXPECT_EQ(inventory.GetConsumableCount(GameSettings::MusicOn), 0);
    EXPECT_FALSE(settings.IsMusicOn());
    EXPECT_TRUE(settings.IsSoundOn());
    EXPECT_EQ(changed, 1);
    settings.SetIsSoundOn(true);  // the same value again still writes and tells
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(inventory.GetConsumableCount(GameSettings::SoundOn), 1);
}

TEST_F(GameSettingsFixture, InventoryChangesFromElsewhereUpdateTheSwitchesWithoutChanged) {
    // A saved profile or a replay's snapshot replacing the counts.
    Common::JsonValue snapshot = Common::JsonValue::object();
    // The counts are a JSON text inside a string, not a nested object.
    snapshot["Consumables"] = R"({"SoundOn":1,"MusicOn":2})";
    inventory.Update(snapshot);
    EXPECT_TRUE(settings.IsSoundOn());
    EXPECT_TRUE(settings.IsMusicOn());
    inventory.UpdateConsumables({{GameSettings::SoundOn, 0}});
    EXPECT_FALSE(settings.IsSoundOn());
    // Neither the snapshot nor the direct update went through a setter, so Changed stays silent.
    EXPECT_EQ(changed, 0);
}

TEST_F(GameSettingsFixture, EachSwitchIsRememberedOnItsOwnAndAnOldProfileHasTheComfortSettingsOff) {
    struct Case {
        const char* Uid;
        // Pointers to members let one loop run every setter against every getter.
        void (GameSettings::*Set)(bool);
        bool (GameSettings::*Get)() const;
    };
    const Case cases[] = {
        {GameSettings::SoundOn, &GameSettings::SetIsSoundOn, &GameSettings::IsSoundOn},
        {GameSettings::MusicOn, &GameSettings::SetIsMusicOn, &GameSettings::IsMusicOn},
        {GameSettings::ReducedMotion, &GameSettings::SetIsReducedMotion, &GameSettings::IsReducedMotion},
        {GameSettings::RelaxedPace, &GameSettings::SetIsRelaxedPace, &GameSettings::IsRelaxedPace},
        {GameSettings::PieceMarks, &GameSettings::SetIsPieceMarks, &GameSettings::IsPieceMarks},
        {GameSettings::HighContrast, &GameSettings::SetIsHighContrast, &GameSettings::IsHighContrast},
    };
    for (const Case& test : cases) {
        // A new inventory for each switch, as one turned on in an earlier pass would otherwise
        // still read as on.
        Common::Inventory fresh(bus, Common::StarterSetConsumablesConfig({}));
        GameSettings written(fresh, bus);
        written.Initialize();
        EXPECT_FALSE(written.IsReducedMotion());
        EXPECT_FALSE(written.IsRelaxedPace());
        EXPECT_FALSE(written.IsPieceMarks());
        EXPECT_FALSE(written.IsHighContrast());
        (written.*test.Set)(true);
        EXPECT_EQ(fresh.GetConsumableCount(test.Uid), 1) << test.Uid;
        GameSettings read(fresh, bus);
        read.Initialize();
        for (const Case& other : cases) {
            // Comparing addresses is true just for the row that was set, so one getter answers
            // true and the other five false. Both loops must go by reference, since a copy would
            // have another address.
            EXPECT_EQ((read.*other.Get)(), &other == &test) << test.Uid << " set, " << other.Uid << " read";
        }
    }
}

TEST_F(GameSettingsFixture, TheTextSizeIsOneOfTheOfferedSizesKeptAsItsPerCent) {
    struct Case {
        std::optional<int> Kept;  // none: never written, as in a profile older than the setting
        int Read;
        bool IsWarned;
    };
    // 137 and -5 can stand in the inventory but are not offered sizes: they read as 100 with one
    // warning. A size never written also reads as 100, without a warning.
    const Case cases[] = {{std::nullopt, 100, false}, {100, 100, false}, {125, 125, false},
                          {150, 150, false},          {137, 100, true},  {-5, 100, true}};
    for (const Case& test : cases) {
        Common::Inventory fresh(bus, Common::StarterSetConsumablesConfig({}));
        if (test.Kept) {
            fresh.UpdateConsumables({{GameSettings::TextSize, *test.Kept}});
        }
        GameSettings read(fresh, bus);
        // Starts after the count is written, so that just the warnings from Initialize are
        // counted.
        Engine::LogCapture log;
        read.Initialize();
        EXPECT_EQ(read.TextSizePercent(), test.Read) << test.Kept.value_or(-99);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), test.IsWarned ? 1U : 0U) << test.Kept.value_or(-99);
    }
    settings.Initialize();
    settings.SetTextSizePercent(125);
    EXPECT_EQ(inventory.GetConsumableCount(GameSettings::TextSize), 125);
    EXPECT_EQ(settings.TextSizePercent(), 125);
    EXPECT_EQ(changed, 1);
    Engine::LogCapture log;
    settings.SetTextSizePercent(130);  // no size the game offers: refused, said once
    // A refused size leaves the last good one in the settings and in the inventory, and changed
    // stays at 1 from the first call.
    EXPECT_EQ(settings.TextSizePercent(), 125);
    EXPECT_EQ(inventory.GetConsumableCount(GameSettings::TextSize), 125);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U);
}
