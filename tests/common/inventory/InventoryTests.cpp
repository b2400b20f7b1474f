/*
 * Checks that the inventory keeps counts by uid in the order they were first written, announces
 * its writes on the message bus, and comes back from its saved JSON text. The fixture builds the
 * bus, the recorder and the inventory in that order, so the recorder is already listening when the
 * inventory's constructor writes the starter set. Tests then compare the recorded messages with
 * what the inventory's getters return. The last three tests load the starter set from JSON assets
 * instead, and also count the errors logged while loading.
 */
#include "common/inventory/Inventory.h"
#include "common/messages/UpdateConsumablesMessage.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "tests/support/AssetsFolder.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::ConsumablePair;
using Pairs = std::vector<ConsumablePair>;

// Parent folders come first, because an ofstream does not create them and would fail here
// silently. The temporary stream closes at the end of its statement, so the text is fully on disk
// before a loader reads it.
void WriteInventoryAsset(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::shared_ptr<const Common::BaseConsumableItemConfig> Item(const std::string& uid) {
    return std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", "");
}

// Keeps the order of pairs, duplicates included, since the tests compare lists with order.
Common::StarterSetConsumablesConfig StarterSet(const Pairs& pairs) {
    std::vector<Common::ConsumableData> items;
    for (const auto& pair : pairs) {
        items.emplace_back(pair.Count, Item(pair.Uid));
    }
    return Common::StarterSetConsumablesConfig(std::move(items));
}

// Every UpdateConsumablesMessage delivered on the bus, in order.
class RecordingSubscriber final {
public:
    // The handler captures this, so a recorder must stay at the address where it was built.
    explicit RecordingSubscriber(Engine::MessageBus& bus)
        : _subscription(bus.Receive<Messages::UpdateConsumablesMessage>(
              [this](const Messages::UpdateConsumablesMessage& message) { Received.push_back(message.ConsumableData()); })) {}

    std::vector<Pairs> Received;

private:
    // Declared after Received, so the vector exists before the handler can be called and is
    // destroyed after the subscription.
    Engine::Subscription _subscription;
};

class InventoryTests : public ::testing::Test {
protected:
    // The two members below are built on this bus, so it has to be declared first; it is then also
    // destroyed last.
    Engine::MessageBus bus;
    RecordingSubscriber recorder{bus};
    Common::Inventory inventory{bus, StarterSet({{"SoundOn", 1}, {"MusicOn", 1}, {"Froze", 2}})};

    // The counts go in as a JSON string that itself holds JSON, not as a nested object. That is
    // the form FillData writes and Update accepts.
    Common::JsonValue SavedForm(const std::string& consumables) {
        Common::JsonValue data = Common::JsonValue::object();
        data["Consumables"] = consumables;
        return data;
    }
};

}  // namespace

TEST_F(InventoryTests, ConstructionWritesTheStarterSetInOneAnnouncement) {
    // One inner list of three pairs means one message. Announcing each pair by itself would give
    // three lists of one.
    EXPECT_EQ(recorder.Received, (std::vector<Pairs>{{{"SoundOn", 1}, {"MusicOn", 1}, {"Froze", 2}}}));
    EXPECT_EQ(inventory.GetConsumableCount("Froze"), 2);
    EXPECT_EQ(inventory.GetConsumableCount("NeverWritten"), 0);
}

TEST_F(InventoryTests, WritesAreAbsoluteAndAnnouncedExactlyAsGiven) {
    // Drops the starter set's message, recorded while the fixture was being built.
    recorder.Received.clear();
    // Score is given twice: the message carries both pairs, while the map ends at 9, neither 5 nor
    // the sum 14. Froze is already in the map, so it keeps its third place when it drops to 0, and
    // the new uids follow in the order they appear here.
    inventory.UpdateConsumables({{"Score", 5}, {"Froze", 0}, {"Score", 9}, {"RateUs", -3}});

    EXPECT_EQ(recorder.Received, (std::vector<Pairs>{{{"Score", 5}, {"Froze", 0}, {"Score", 9}, {"RateUs", -3}}}));
    EXPECT_EQ(inventory.GetConsumableCount("Score"), 9);
    // Zero and negative counts stay in the map but are not "held".
    EXPECT_EQ(inventory.GetConsumables(), (Pairs{{"SoundOn", 1}, {"MusicOn", 1}, {"Froze", 0}, {"Score", 9}, {"RateUs", -3}}));
    EXPECT_EQ(inventory.Consumables(), (Pairs{{"SoundOn", 1}, {"MusicOn", 1}, {"Score", 9}}));
}

TEST_F(InventoryTests, SubscriberMayWriteAgainAndSeesTheNewCounts) {
    std::vector<int> seenScores;
    auto follower = bus.Receive<Messages::UpdateConsumablesMessage>([&](const Messages::UpdateConsumablesMessage& message) {
        seenScores.push_back(inventory.GetConsumableCount("Score"));
        // This check ends the recursion. The nested write announces MaxBlockValue only, so the
        // follower is called a second time, finds no Score and writes nothing more.
        if (message.Contains("Score")) {
            inventory.UpdateConsumables({{"MaxBlockValue", inventory.GetConsumableCount("Score") * 2}});
        }
    });
    recorder.Received.clear();
    inventory.UpdateConsumables({{"Score", 7}});

    // One entry for the Score message and one for the follower's own write. The first is already
    // 7, so counts are stored before subscribers are told.
    EXPECT_EQ(seenScores, (std::vector<int>{7, 7}));
    EXPECT_EQ(recorder.Received, (std::vector<Pairs>{{{"Score", 7}}, {{"MaxBlockValue", 14}}}));
    EXPECT_EQ(inventory.GetConsumableCount("MaxBlockValue"), 14);
}

TEST_F(InventoryTests, SavedFormIsACompactTextOfTheWholeMapInOrder) {
    // MusicOn goes from 1 to 0 but keeps its second place, and RateUs is new and goes last. The
    // saved text must show both, as zero counts are saved too.
    inventory.UpdateConsumables({{"MusicOn", 0}, {"RateUs", 2}});
    Common::JsonValue data = Common::JsonValue::object();
    inventory.FillData(data);

    ASSERT_TRUE(data["Consumables"].is_string());
    EXPECT_EQ(data["Consumables"].get<std::string>(), R"({"SoundOn":1,"MusicOn":0,"Froze":2,"RateUs":2})");

    // A second bus keeps the restored inventory's messages away from the fixture's recorder.
    Engine::MessageBus otherBus;
    RecordingSubscriber otherRecorder(otherBus);
    Common::Inventory restored(otherBus, StarterSet({{"Level", 1}}));
    otherRecorder.Received.clear();
    restored.Update(data);
    EXPECT_EQ(restored.GetConsumables(), inventory.GetConsumables());
    // The starter entry missing from the save is gone, not kept.
    EXPECT_EQ(restored.GetConsumableCount("Level"), 0);
    // Restoring announces the whole loaded map in one message, with MusicOn at 0 included, so
    // subscribers also hear about counts that were switched off.
    EXPECT_EQ(otherRecorder.Received, (std::vector<Pairs>{{{"SoundOn", 1}, {"MusicOn", 0}, {"Froze", 2}, {"RateUs", 2}}}));
}

TEST_F(InventoryTests, SavedFormWithoutConsumablesChangesNothing) {
    recorder.Received.clear();
    inventory.Update(Common::JsonValue::object());
    inventory.Update(Common::JsonValue{{"UserInfo", Common::JsonValue::object()}});
    inventory.Update(Common::JsonValue());  // not even a map

    EXPECT_TRUE(recorder.Received.empty());
    EXPECT_EQ(inventory.GetConsumableCount("SoundOn"), 1);
}

TEST_F(InventoryTests, UnreadableConsumablesKeepTheCurrentCountsAndAreReported) {
    // The texts that name SoundOn set it to 0 ahead of the faulty part, so an update applied
    // halfway would show in the comparison after the loop, which still expects 1. 4294967296 is
    // 2^32 and would turn into 0 if cut to 32 bits; -2147483649 is one below the smallest int.
    // Both must be refused, not cut. -2147483648 does fit an int and is refused for being
    // negative.
    const std::vector<Common::JsonValue> broken{
        5,
        Common::JsonValue{{"SoundOn", 0}},  // an object, not a text
        "{\"SoundOn\":0",
        "[1,2]",
        "null",
        R"({"SoundOn":0,"Froze":1.5})",
        R"({"SoundOn":0,"Froze":"3"})",
        R"({"SoundOn":0,"Froze":true})",
        R"({"SoundOn":0,"Froze":4294967296})",
        R"({"SoundOn":0,"Froze":-2147483649})",
        R"({"SoundOn":0,"Froze":-5})",  // no stock, score or tally is ever below zero
        R"({"SoundOn":0,"Remove3Line":-2147483648})",
    };
    recorder.Received.clear();
    for (const auto& consumables : broken) {
        // A new capture for each text, so the count of one error below belongs to that text alone.
        Engine::LogCapture capture;
        Common::JsonValue data = Common::JsonValue::object();
        data["Consumables"] = consumables;
        inventory.Update(data);

        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U) << consumables.dump();
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "\"Consumables\"")) << consumables.dump();
    }
    EXPECT_TRUE(recorder.Received.empty());
    EXPECT_EQ(inventory.GetConsumables(), (Pairs{{"SoundOn", 1}, {"MusicOn", 1}, {"Froze", 2}}));

    // Zero and the 32-bit maximum themselves are counts like any other.
    inventory.Update(SavedForm(R"({"Froze":2147483647,"RateUs":0})"));
    EXPECT_EQ(inventory.GetConsumables(), (Pairs{{"Froze", 2147483647}, {"RateUs", 0}}));
}

TEST(StarterSetTests, LoadsFromItsAssetAndLeavesOutEntriesItCannotUse) {
    Tessera::Tests::TempFolder folder;
    const auto root = folder.Path();
    WriteInventoryAsset(root / "Configs/Consumables/Froze.json",
                        R"({"_storageType": 0, "_iconSprite": "Sprites/Froze", "_description": "Freeze"})");
    WriteInventoryAsset(root / "Configs/Consumables/Gems.json", R"({"_storageType": 1, "_iconSprite": "", "_description": ""})");
    // Entries 0 and 3 are usable. Entry 1 points to an asset that does not exist and entry 2 has a
    // text for its count; each is dropped with one error that names its index, and the entries
    // after it are still read.
    WriteInventoryAsset(root / "Configs/StarterSetConfig.json", R"({"_consumableItems": [
        {"_count": 2, "_data": "Configs/Consumables/Froze"},
        {"_count": 1, "_data": "Configs/Consumables/Missing"},
        {"_count": "many", "_data": "Configs/Consumables/Froze"},
        {"_count": 5, "_data": "Configs/Consumables/Gems"}
    ]})");
    Engine::Resources resources(root);
    Engine::LogCapture capture;
    // The asset is found under the lower-case folder name it is asked for by.
    const auto starterSet = Common::StarterSetConsumablesConfig::Load(resources);

    // Undefined acts as no filter: it returns Froze of type 0 and Gems of type 1, while asking for
    // type 1 returns Gems alone. The uids come from the last part of the asset paths, as the JSON
    // has no field for them.
    EXPECT_EQ(starterSet.GetConsumableModels(Common::StorageType::Undefined), (Pairs{{"Froze", 2}, {"Gems", 5}}));
    EXPECT_EQ(starterSet.GetConsumableModels(static_cast<Common::StorageType>(1)), (Pairs{{"Gems", 5}}));
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2U);
    EXPECT_TRUE(capture.Contains(
        Engine::LogLevel::Error,
        "Config asset configs/StarterSetConfig: field \"_consumableItems[1]._data\" refers to Configs/Consumables/Missing"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "field \"_consumableItems[2]._count\" should be a 32-bit integer"));
}

TEST(StarterSetTests, WithoutItsAssetEveryCountStartsAtZeroSoSoundAndMusicAreOff) {
    Tessera::Tests::TempFolder folder;
    Engine::Resources resources(folder.Path());
    Engine::MessageBus bus;
    RecordingSubscriber recorder(bus);
    // Has to start before the inventory is built, because that constructor loads the starter set
    // and logs the missing asset.
    Engine::LogCapture capture;
    Common::Inventory inventory(bus, resources);

    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "configs/StarterSetConfig"));
    // An empty starter set is still announced: one message with no pairs, not silence.
    EXPECT_EQ(recorder.Received, (std::vector<Pairs>{Pairs{}}));
    EXPECT_EQ(inventory.GetConsumableCount("SoundOn"), 0);
    EXPECT_EQ(inventory.GetConsumableCount("MusicOn"), 0);
}

TEST(StarterSetTests, ShippedStarterSetSwitchesSoundAndMusicOnAndStartsAtLevelOne) {
    Engine::Resources resources(Tessera::Tests::AssetsFolder());
    Engine::LogCapture capture;
    const auto starterSet = Common::StarterSetConsumablesConfig::Load(resources);
    const auto pairs = starterSet.GetConsumableModels(Common::StorageType::Undefined);

    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0U);
    // Gives 0 for a uid that is not in the set, like GetConsumableCount, so a missing entry fails
    // the checks below just as a zero count would.
    const auto countOf = [&](const std::string& uid) {
        for (const auto& pair : pairs) {
            if (pair.Uid == uid) {
                return pair.Count;
            }
        }
        return 0;
    };
    EXPECT_EQ(countOf("SoundOn"), 1);
    EXPECT_EQ(countOf("MusicOn"), 1);
    EXPECT_EQ(countOf("Level"), 1);
    // Only more than zero is required, so these amounts can change in the asset without breaking
    // the test.
    EXPECT_GT(countOf("Froze"), 0);
    EXPECT_GT(countOf("Remove3Line"), 0);
}
