/*
 * Exercises UserProfile against a real message bus and preferences kept in a temporary folder:
 * start counts and best scores, the saved JSON form, and the single takeover of an earlier
 * version's record stored under the key "s". Each test gets its own folder, bus and list of
 * announced consumable updates, and building a second profile over them plays the part of a
 * restart. Saved data travels out through FillData on one profile and in through Update on
 * another. The earlier record has to be on disk before MakeProfile is called, because it is taken
 * over while the profile is constructed.
 */
#include "game/profile/UserProfile.h"

#include "common/messages/UpdateConsumablesMessage.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MessageBus.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FilePreferences.h"
#include "game/gameplay/GameMode.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Common::ConsumablePair;
using Common::JsonValue;
using Tessera::GamePlay::GameMode;
using Tessera::Profile::UserProfile;
using Pairs = std::vector<ConsumablePair>;

// A mode object that is not one of the two shared modes, whatever its name.
class LookalikeMode final : public Tessera::GamePlay::IGameMode {
public:
    const std::string& Name() const override { return _name; }

private:
    // Reads like the stage mode on purpose: if starts were matched by name, this mode's start
    // would be added to the stage count.
    std::string _name = "Stage";
};

// The order of the three items matters, since tests compare both the saved text and the first
// announced message with SoundOn, MusicOn, Froze in this order.
Common::StarterSetConsumablesConfig StarterSet() {
    std::vector<Common::ConsumableData> items;
    for (const auto& [uid, count] : std::vector<std::pair<std::string, int>>{{"SoundOn", 1}, {"MusicOn", 1}, {"Froze", 2}}) {
        items.emplace_back(count, std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", ""));
    }
    return Common::StarterSetConsumablesConfig(std::move(items));
}

class UserProfileTests : public ::testing::Test {
protected:
    UserProfileTests()
        : dataFolder(temp.Path()),
          preferences(std::make_unique<Engine::FilePreferences>(dataFolder)),
          subscription(bus.Receive<Messages::UpdateConsumablesMessage>(
              [this](const Messages::UpdateConsumablesMessage& message) { announced.push_back(message.ConsumableData()); })) {}

    // Construction announces the starter set first and then whatever an earlier record under "s"
    // brings, so a test that looks at the messages of one profile only must clear the list
    // beforehand.
    std::unique_ptr<UserProfile> MakeProfile() { return std::make_unique<UserProfile>(bus, StarterSet(), *preferences); }

    // Writes the legacy record as the earlier version left it, on disk.
    void SaveLegacy(const std::string& text) {
        // Setting the string is not enough, as ReloadPreferences reads the folder again. A failed
        // assertion here returns from this helper only: the test is marked failed but its body
        // goes on.
        preferences->SetString("s", text);
        ASSERT_TRUE(preferences->Flush());
    }
    // The preferences as the next start of the game reads them.
    void ReloadPreferences() { preferences = std::make_unique<Engine::FilePreferences>(dataFolder); }

    // Members are built in this order and destroyed in reverse. The folder needs the temporary
    // path, the preferences need the folder, and the subscription comes last so that it ends while
    // the bus and the list its callback fills still exist.
    Tessera::Tests::TempFolder temp;
    Engine::DataFolder dataFolder;
    std::unique_ptr<Engine::FilePreferences> preferences;
    Engine::MessageBus bus;
    // One entry per message, in order of arrival; an entry may be an empty list.
    std::vector<Pairs> announced;
    Engine::Subscription subscription;
};

}  // namespace

TEST_F(UserProfileTests, LevelStartsAreCountedPerModeObject) {
    const auto profile = MakeProfile();
    auto& info = profile->Info();
    info.StartLevel(3, GameMode::Stage());
    info.StartLevel(3, GameMode::Stage());
    info.StartLevel(3, GameMode::Endless());
    const LookalikeMode lookalike;
    // Accepted without effect on the counts of the shared modes: level 3 stays at 2 stage starts
    // and 1 endless start.
    info.StartLevel(3, lookalike);

    EXPECT_EQ(info.GetCountStartLevel(3, GameMode::Stage()), 2);
    EXPECT_EQ(info.GetCountStartLevel(3, GameMode::Endless()), 1);
    EXPECT_EQ(info.GetCountStartLevel(4, GameMode::Stage()), 0);
    // Modes are told apart by identity, not by name.
    EXPECT_EQ(info.GetCountStartLevel(3, lookalike), 0);
    EXPECT_EQ(info.Name, "Player");
}

TEST_F(UserProfileTests, BestScoreIsSetUnconditionally) {
    const auto profile = MakeProfile();
    auto& info = profile->Info();
    EXPECT_EQ(info.GetBestScore(GameMode::Endless()), 0);
    info.SetBestScore(GameMode::Endless(), 500);
    // A lower score after a higher one: 120 replaces 500, so a caller that wants a maximum has to
    // compare before setting.
    info.SetBestScore(GameMode::Endless(), 120);
    info.SetBestScore(GameMode::Stage(), 80);
    EXPECT_EQ(info.GetBestScore(GameMode::Endless()), 120);
    EXPECT_EQ(info.GetBestScore(GameMode::Stage()), 80);
}

TEST_F(UserProfileTests, SavedFormHoldsConsumablesThenUserInfoThenStatistics) {
    const auto profile = MakeProfile();
    JsonValue data = JsonValue::object();
    profile->FillData(data);

    ASSERT_EQ(data.size(), 3U);
    // The position of the keys is under test, so they are read through the iterator and not looked
    // up by name.
    EXPECT_EQ(data.begin().key(), "Consumables");
    EXPECT_EQ(std::next(data.begin()).key(), "UserInfo");
    EXPECT_EQ(std::next(data.begin(), 2).key(), "Statistics");
    // The consumables are saved as a string that itself holds JSON, so this compares exact text,
    // order and spacing included. The two values after it are nested objects and are compared as
    // parsed JSON.
    EXPECT_EQ(data["Consumables"], R"({"SoundOn":1,"MusicOn":1,"Froze":2})");
    EXPECT_EQ(data["UserInfo"], JsonValue::parse(R"({"CountStartLevel":{},"CountInfinityStartLevel":{},"Scores":{}})"));
    EXPECT_EQ(data["Statistics"], JsonValue::parse(R"({"Version":1,"Modes":{},"InProgress":{}})"));
}

TEST_F(UserProfileTests, StartCountsAndBestScoresSurviveARestart) {
    JsonValue data = JsonValue::object();
    {
        const auto profile = MakeProfile();
        profile->Info().StartLevel(2, GameMode::Stage());
        profile->Info().StartLevel(2, GameMode::Stage());
        // A negative level is a valid key: it is written as the text "-1" and has to be read back
        // as a number.
        profile->Info().StartLevel(-1, GameMode::Stage());
        profile->Info().StartLevel(7, GameMode::Endless());
        profile->Info().SetBestScore(GameMode::Endless(), 4321);
        profile->Inventory().Inventory().UpdateConsumables({{"Score", 40}});
        profile->FillData(data);
    }
    // Through the text the save file holds.
    const auto reread = Common::Json::Decode(Common::Json::Encode(data));
    ASSERT_TRUE(reread);

    const auto restarted = MakeProfile();
    restarted->Update(*reread);
    const auto& info = restarted->Info();
    EXPECT_EQ(info.GetCountStartLevel(2, GameMode::Stage()), 2);
    EXPECT_EQ(info.GetCountStartLevel(-1, GameMode::Stage()), 1);
    EXPECT_EQ(info.GetCountStartLevel(7, GameMode::Endless()), 1);
    EXPECT_EQ(info.GetCountStartLevel(7, GameMode::Stage()), 0);
    EXPECT_EQ(info.GetBestScore(GameMode::Endless()), 4321);
    EXPECT_EQ(restarted->Inventory().Inventory().GetConsumableCount("Score"), 40);

    JsonValue again = JsonValue::object();
    restarted->FillData(again);
    // Saving the restored profile gives the same data again, which also covers parts not queried
    // above, such as the statistics.
    EXPECT_EQ(again, data);
}

TEST_F(UserProfileTests, OlderSavedFormsLeaveTheInfoAsItIs) {
    const auto profile = MakeProfile();
    auto& info = profile->Info();
    info.StartLevel(1, GameMode::Stage());
    info.SetBestScore(GameMode::Stage(), 90);

    Engine::LogCapture capture;
    // From an empty user info, through none at all, to an empty save. Each counts as an older form
    // and not as damage, hence no log line.
    for (const char* text : {R"({"Consumables":"{\"SoundOn\":1}","UserInfo":{}})", R"({"Consumables":"{\"SoundOn\":1}"})", R"({})"}) {
        profile->Update(JsonValue::parse(text));
        EXPECT_EQ(info.GetCountStartLevel(1, GameMode::Stage()), 1) << text;
        EXPECT_EQ(info.GetBestScore(GameMode::Stage()), 90) << text;
    }
    EXPECT_TRUE(capture.Lines().empty());
    // Only what is present is replaced.
    profile->Update(JsonValue::parse(R"({"UserInfo":{"Scores":{"Endless":15}}})"));
    EXPECT_EQ(info.GetCountStartLevel(1, GameMode::Stage()), 1);
    // A map that is present replaces the old one whole: "Scores" names only Endless, so the stage
    // score of 90 falls back to 0, while the absent start counts keep their 1.
    EXPECT_EQ(info.GetBestScore(GameMode::Stage()), 0);
    EXPECT_EQ(info.GetBestScore(GameMode::Endless()), 15);
}

TEST_F(UserProfileTests, DamagedUserInfoIsReportedAndTheRestStillRestored) {
    const auto profile = MakeProfile();
    auto& info = profile->Info();
    info.SetBestScore(GameMode::Stage(), 90);
    info.StartLevel(9, GameMode::Endless());
    struct Case {
        std::string Text;
        std::string Logged;
    };
    // In the last case five entries are refused: "x" and "2.5" are no whole numbers, "5" has a
    // text as its count, 99999999999 does not fit 32 bits, and "4 " has a trailing space. Only
    // "4":2 is kept, and the five share one error line.
    const std::vector<Case> cases{
        {R"({"UserInfo":"everything"})", "\"UserInfo\" should be a map"},
        {R"({"UserInfo":{"Scores":5,"CountStartLevel":{"4":2}}})", "\"Scores\" should be a map"},
        {R"({"UserInfo":{"CountStartLevel":{"x":1,"2.5":1,"5":"a","99999999999":1,"4 ":1,"4":2}}})", "5 entries of \"CountStartLevel\""},
    };
    for (const auto& c : cases) {
        Engine::LogCapture capture;
        profile->Update(JsonValue::parse(c.Text));
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U) << c.Text;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, c.Logged)) << c.Text;
        EXPECT_EQ(info.GetBestScore(GameMode::Stage()), 90) << c.Text;
        EXPECT_EQ(info.GetCountStartLevel(9, GameMode::Endless()), 1) << c.Text;
    }
    // The second and third cases both bring 2 starts for level 4. The result is 2 and not 4
    // because Update replaces counts and does not add to them.
    EXPECT_EQ(info.GetCountStartLevel(4, GameMode::Stage()), 2);
}

TEST_F(UserProfileTests, EarlierVersionDataIsTakenOverOnceAndItsKeyDeleted) {
    // "_countInfinityLevelStart" is taken as a level number: 5 becomes one endless start of level
    // 5, not five starts. "EndlessMaxScore" ends up in the inventory as "MaxValue".
    SaveLegacy(R"({"EndlessMaxScore": 900, "Sound": 0, "Music": 1, "AdsRewardCount": 3, "AdsTime": 638000000000000000,
                  "_consumables": {"Froze": 5, "RateUs": 1}, "_countInfinityLevelStart": 5, "_levelNumStart": {"2": 3, "4": 1}})");
    const auto profile = MakeProfile();
    const auto& info = profile->Info();
    const auto& inventory = profile->Inventory().Inventory();

    EXPECT_EQ(info.GetCountStartLevel(2, GameMode::Stage()), 3);
    EXPECT_EQ(info.GetCountStartLevel(4, GameMode::Stage()), 1);
    EXPECT_EQ(info.GetCountStartLevel(5, GameMode::Endless()), 1);
    EXPECT_EQ(inventory.GetConsumableCount("Froze"), 5);
    EXPECT_EQ(inventory.GetConsumableCount("RateUs"), 1);
    EXPECT_EQ(inventory.GetConsumableCount("MaxValue"), 900);
    // Three messages: the starter set, the record's consumables, then the best score. The record's
    // Froze 5 replaces the starter's 2 and is not added to it. The sound settings announce
    // nothing.
    EXPECT_EQ(announced,
              (std::vector<Pairs>{{{"SoundOn", 1}, {"MusicOn", 1}, {"Froze", 2}}, {{"Froze", 5}, {"RateUs", 1}}, {{"MaxValue", 900}}}));

    // Reading from disk again shows that the deletion was written out and not just made in memory.
    ReloadPreferences();
    EXPECT_FALSE(preferences->HasKey("s"));
    announced.clear();
    const auto next = MakeProfile();
    EXPECT_EQ(announced.size(), 1U);  // the starter set only
    EXPECT_EQ(next->Info().GetCountStartLevel(2, GameMode::Stage()), 0);
}

TEST_F(UserProfileTests, AnEmptyEarlierRecordStillRecordsItsDefaults) {
    SaveLegacy("{}");
    const auto profile = MakeProfile();
    // One endless start under level 0, and a best endless score of 0.
    EXPECT_EQ(profile->Info().GetCountStartLevel(0, GameMode::Endless()), 1);
    // The middle message is sent even though the record has no consumables, so listeners must cope
    // with an empty list.
    EXPECT_EQ(announced, (std::vector<Pairs>{{{"SoundOn", 1}, {"MusicOn", 1}, {"Froze", 2}}, {}, {{"MaxValue", 0}}}));
}

TEST_F(UserProfileTests, AHugeStartCountIsTakenOverWithoutStartingOneLevelAtATime) {
    // 2147483647 is the largest 32-bit signed value, so one more start must leave it unchanged.
    // The negative count for level 3 becomes 0.
    SaveLegacy(R"({"_levelNumStart": {"2": 2147483647, "3": -4}})");
    const auto profile = MakeProfile();
    profile->Info().StartLevel(2, GameMode::Stage());  // capped, never wrapping below zero
    EXPECT_EQ(profile->Info().GetCountStartLevel(2, GameMode::Stage()), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(profile->Info().GetCountStartLevel(3, GameMode::Stage()), 0);
}

// The earlier version's counts below zero come over as 0, so the profile's own saves stay loadable.
TEST_F(UserProfileTests, NegativeEarlierCountsAreTakenOverAsZero) {
    SaveLegacy(R"({"EndlessMaxScore": -1, "_consumables": {"Froze": -5, "RateUs": 2}, "_countInfinityLevelStart": -2})");
    const auto profile = MakeProfile();
    // The record's -5 becomes 0 and still replaces the starter set's 2.
    EXPECT_EQ(profile->Inventory().Inventory().GetConsumableCount("Froze"), 0);
    EXPECT_EQ(profile->Inventory().Inventory().GetConsumableCount("RateUs"), 2);
    EXPECT_EQ(profile->Inventory().Inventory().GetConsumableCount("MaxValue"), 0);
    Common::JsonValue saved = Common::JsonValue::object();
    profile->FillData(saved);
    std::string problem;
    EXPECT_TRUE(Tessera::Profile::UserInventory::IsSavedForm(saved, problem)) << problem;
    EXPECT_TRUE(Tessera::Profile::UserInfo::IsSavedForm(saved, problem)) << problem;
}

TEST_F(UserProfileTests, AnUnreadableEarlierRecordIsReportedDeletedAndTakesOverNothing) {
    // One bad field rejects the whole record: Froze 9 is valid in two of these texts and is still
    // not taken over. 1e3 is refused too, since JSON reads it as a floating-point number although
    // its value is whole.
    for (const std::string text : {"not json", "[1, 2]", R"({"EndlessMaxScore": "big", "_consumables": {"Froze": 9}})",
                                   R"({"EndlessMaxScore": 10, "_consumables": {"Froze": 1.5}})", R"({"_consumables": [1]})",
                                   R"({"_levelNumStart": {"two": 3}, "_consumables": {"Froze": 9}})", R"({"_levelNumStart": 7})",
                                   R"({"_countInfinityLevelStart": 1e3})"}) {
        SaveLegacy(text);
        announced.clear();
        // Must exist before the profile, because the error is logged during construction.
        Engine::LogCapture capture;
        const auto profile = MakeProfile();

        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1U) << text;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "\"s\" cannot be read")) << text;
        EXPECT_EQ(announced.size(), 1U) << text;  // the starter set only
        EXPECT_EQ(profile->Inventory().Inventory().GetConsumableCount("Froze"), 2) << text;
        EXPECT_EQ(profile->Inventory().Inventory().GetConsumableCount("MaxValue"), 0) << text;
        ReloadPreferences();
        EXPECT_FALSE(preferences->HasKey("s")) << text;
    }
}
