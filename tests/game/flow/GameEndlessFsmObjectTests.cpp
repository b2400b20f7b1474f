/*
 * Drives the endless game by setting the score and forcing the next line to come, which is the
 * moment when the game decides whether to offer a booster. The first test goes through scores in
 * and around the bands and skips each offer made. The second makes one offer and answers it in
 * four ways, checking what the player receives. In both, lines must stop while an offer is open
 * and run again once it is answered.
 */
#include "common/inventory/BaseConsumableItemConfig.h"
#include "game/configs/OfferConfig.h"
#include "game/flow/GameEndlessFsmObject.h"
#include "game/gameplay/GameMode.h"
#include "game/services/HouseAdView.h"
#include "tests/game/flow/PlaySessionSupport.h"

namespace {

namespace Msg = Tessera::Messages;
using Tessera::GamePlay::GameMode;
using Tessera::Tests::SpawnNow;

// Starts an endless game for each test and then clears the recorder, so that requests made during
// start-up are not counted as offers.
struct GameEndlessFsmObjectFixture : Tessera::Tests::PlaySessionFixture {
    FSM::GameEndlessFsmObject* endless = nullptr;

    void SetUp() override {
        PlaySessionFixture::SetUp();
        endless = world.StartNewGame<FSM::GameEndlessFsmObject>(GameMode::Endless());
        ASSERT_NE(endless, nullptr);
        recorder->Clear();
    }
    // A line is about to come with the score at that value.
    void SpawnWithScore(int score) {
        // The score is kept in the inventory as a consumable, so it is set there, before the line
        // that makes the game look at it.
        Inventory().UpdateConsumables({{Score(), score}});
        SpawnNow(*endless);
        world.Frames(2);
    }
    void Skip() {
        // Answers the latest offer, so there must be at least one: back() on an empty list is
        // undefined.
        const auto offer = Requests<::UI::Model::UIOfferModel>().back();
        world.Bus().Publish<Msg::OfferResultMessage>(true, Common::ConsumablePair{offer->Consumable()->Uid(), 1});
    }
};

TEST_F(GameEndlessFsmObjectFixture, EachNewBandOffersABoosterOnceInARow) {
    // The shipped bands begin with (100, 300] and (500, 900].
    struct Case {
        int Score;
        bool IsOffered;
        // The band last offered, and -1 before the first offer. It stays at 0 for a score of 400
        // between the bands, and that memory is what keeps 300 from being offered again.
        int Band;
    };
    const Case cases[] = {
        {100, false, -1},  // ScoreMin itself is outside the band
        {101, true, 0},    // band 0: remove three lines
        {300, false, 0},   // still band 0: not offered again
        {400, false, 0},   // between bands
        {900, true, 1},    // ScoreMax itself is inside: band 1, the freeze
        {150, true, 0},    // back to band 0 after band 1 was offered
    };
    for (const Case& item : cases) {
        // The list keeps growing over the cases, so each compares with the count just before its
        // own line.
        const auto before = Requests<::UI::Model::UIOfferModel>().size();
        SpawnWithScore(item.Score);
        const auto offered = Requests<::UI::Model::UIOfferModel>();
        ASSERT_EQ(offered.size(), before + (item.IsOffered ? 1 : 0)) << item.Score;
        EXPECT_EQ(endless->IndexScore(), item.Band) << item.Score;
        if (!item.IsOffered) {
            continue;
        }
        // Boosters alternate by band: even ones such as 0 offer the removal of three lines, odd
        // ones such as 1 the freeze.
        const auto& expected = item.Band % 2 == 1 ? Config().FrozeConsumable() : Config().Remove3LineConsumable();
        EXPECT_EQ(offered.back()->Consumable()->Uid(), expected->Uid()) << item.Score;
        EXPECT_EQ(offered.back()->Score(), item.Score);
        EXPECT_FALSE(IsSpawnRunning(*endless)) << "the game waits for the answer";
        Skip();
        EXPECT_TRUE(IsSpawnRunning(*endless)) << "no interstitial may be shown: the game goes on at once";
    }
}

enum class Answer { Skip, VideoClosedEarly, VideoWatched, VideoFails };

// The network is chosen before the base SetUp, which starts the game; set afterwards, the choice
// would come too late for it.
struct OfferAnswer : GameEndlessFsmObjectFixture, ::testing::WithParamInterface<Answer> {
    void SetUp() override {
        adsNetwork = GetParam() == Answer::VideoFails ? Tessera::Ads::AdsNetworkChoice::Fail : Tessera::Ads::AdsNetworkChoice::House;
        GameEndlessFsmObjectFixture::SetUp();
    }
};

// Only a video watched to its reward pays for the offer, with the two it offered; a skip, a video
// closed early and one that never plays give nothing. The game goes on whatever the answer.
TEST_P(OfferAnswer, OnlyAWatchedVideoGivesTheTwoBoostersOffered) {
    const std::string& freeze = Config().FrozeConsumable()->Uid();
    const int before = Count(freeze);
    // 600 lies in the band (500, 900], whose offer is the freeze.
    SpawnWithScore(600);
    ASSERT_EQ(Requests<::UI::Model::UIOfferModel>().size(), 1U);
    if (GetParam() == Answer::Skip) {
        Skip();
    } else {
        // False asks for the video instead of skipping, and the pair names the reward: two
        // freezes.
        world.Bus().Publish<Msg::OfferResultMessage>(false, Common::ConsumablePair{freeze, 2});
    }
    // Looked up for all four answers: null is the expected result for a skip and for a video that
    // fails.
    auto* video = world.World().FindObjectOfType<Tessera::Ads::HouseAdView>();
    if (GetParam() == Answer::VideoClosedEarly || GetParam() == Answer::VideoWatched) {
        ASSERT_NE(video, nullptr) << "the house video plays";
        EXPECT_TRUE(endless->Session()->IsOfferOpen() && IsTimeStopped(*endless))
            << "the game waits for the answer, and stands under the video";
        if (GetParam() == Answer::VideoWatched) {
            // Both video cases end with the same click on close, so the 5.1 seconds played here
            // are all that separates a reward from none.
            world.Seconds(5.1);
        }
        video->CloseClicked.Raise();
    } else {
        EXPECT_EQ(video, nullptr) << "no video on screen";
    }
    world.Seconds(0.5);
    EXPECT_EQ(Count(freeze), before + (GetParam() == Answer::VideoWatched ? 2 : 0));
    EXPECT_TRUE(IsSpawnRunning(*endless)) << "the game goes on";
}

INSTANTIATE_TEST_SUITE_P(Answers, OfferAnswer,
                         ::testing::Values(Answer::Skip, Answer::VideoClosedEarly, Answer::VideoWatched, Answer::VideoFails),
                         [](const ::testing::TestParamInfo<Answer>& answer) {
                             // Test names must be unique and made of letters, digits or
                             // underscores. VideoFails leaves the switch for the return below it,
                             // so every path gives a name.
                             switch (answer.param) {
                             case Answer::Skip:
                                 return "Skip";
                             case Answer::VideoClosedEarly:
                                 return "VideoClosedEarly";
                             case Answer::VideoWatched:
                                 return "VideoWatched";
                             case Answer::VideoFails:
                                 break;
                             }
                             return "VideoFails";
                         });

}  // namespace
