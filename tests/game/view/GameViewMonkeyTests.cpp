#include "common/inventory/BaseConsumableItemConfig.h"
#include "common/inventory/IInventory.h"
#include "common/windows/IWindow.h"
#include "common/windows/UIManager.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/MainMenuFSMObject.h"
#include "game/profile/IUserProfile.h"
#include "game/services/HouseAdView.h"
#include "game/ui/WindowTypes.h"
#include "tests/game/view/GameViewHoldWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

// A monkey at the booted game: random presses, moves, releases and
// cancellations, by mouse and by finger, on the board's pieces (the bottom
// rows most), on the boosters, on whatever window is open and anywhere on
// the screen, whatever the board is doing then: spawning, merging, removing
// lines, opening a window, continuing after a video. Whatever it does, no
// block stays held 3 s after the finger lifted, and while the game is in
// play lines keep coming.
//
// `make test` runs a few seeds for a minute of game time each; `make monkey`
// runs many more for longer (TESSERA_MONKEY_SEEDS, TESSERA_MONKEY_SECONDS).

namespace Tessera::Tests {
namespace {

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : fallback;
}

std::vector<int> MonkeySeeds() {
    std::vector<int> seeds;
    const int count = EnvironmentNumber("TESSERA_MONKEY_SEEDS", 3);
    for (int seed = 1; seed <= count; ++seed) {
        seeds.push_back(seed);
    }
    return seeds;
}

// The longest a line may be late while the game is in play with no block
// held: the spawn period and the time a turn takes to settle.
constexpr double LineSlackSeconds = 2.0;
// A block still held this long after its finger lifted is held for ever.
constexpr double HeldAfterReleaseSeconds = 3.0;
// The monkey lets go by then at the latest.
constexpr double LongestPressSeconds = 1.5;

class Monkey {
public:
    explicit Monkey(std::int32_t seed) : _game(seed), _random(static_cast<std::uint32_t>(seed)) {}

    bool IsStarted() {
        if (!_game.world.IsStarted() || !_game.View()) {
            return false;
        }
        Stock();
        return true;
    }

    // Plays for the game time given; false, with the reason in Failure(), at the first broken rule.
    bool Play(double seconds) {
        for (double time = 0.0; time < seconds; time += PlayWorld::FrameSeconds) {
            Act();
            _game.world.Frame();
            _now = time;
            if (!Check()) {
                return false;
            }
        }
        return true;
    }
    const std::string& Failure() const { return _failure; }
    // The monkey's last actions, oldest first, to replay a failure by hand.
    std::string History() const {
        std::string text;
        for (const auto& line : _history) {
            text += line + "\n";
        }
        return text;
    }
    int Spawns() const { return _allSpawns; }

private:
    bool Chance(double probability) { return std::uniform_real_distribution<double>(0.0, 1.0)(_random) < probability; }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
    float Around(float centre, float spread) { return std::uniform_real_distribution<float>(centre - spread, centre + spread)(_random); }

    void Note(const std::string& what, Engine::Vector2 at) {
        _history.push_back(fmt::format("{:7.2f} s  {} at ({:.0f}, {:.0f})", _now, what, at.X, at.Y));
        if (_history.size() > 40) {
            _history.pop_front();
        }
    }

    bool IsInPlay() {
        const auto& open = _game.world.Windows().OpenWindows();
        const bool isOnlyTheBoard = open.size() == 1 && open.front()->TypeWindow() == UI::WindowTypes::Game();
        return _game.Stage() && isOnlyTheBoard && !_game.world.World().FindObjectOfType<Ads::HouseAdView>() && !_game.IsFreezeRunning();
    }

    // A button of whatever window is open, the ad's close button included.
    std::vector<Engine::Vector2> WindowButtons() {
        static const char* const Names[] = {"ButtonClose", "ButtonX2",    "ButtonSkip",   "ButtonResume",   "ButtonRestart",   "ButtonHome",
                                            "ButtonYes",   "ButtonLater", "ButtonCancel", "ButtonContinue", "ButtonPlayStage", "Close"};
        std::vector<Engine::Vector2> found;
        for (const char* name : Names) {
            if (Engine::GameObject* button = _game.world.Find(name)) {
                found.push_back(_game.world.ScreenCentre(*button));
            }
        }
        return found;
    }

    Engine::Vector2 Target() {
        // Right after a button the board is changing most: at it again, low down.
        const int roll = _hurry > 0 ? Pick(75) : Pick(100);
        if (roll < 60 && _game.View()) {
            // The bottom rows are where lines leave and arrive.
            const int rows = _game.Rows();
            const int row = Chance(_hurry > 0 ? 0.8 : 0.5) ? rows - 1 - Pick(2) : Pick(rows);
            return _game.CellOnScreen(Pick(_game.Columns()), row);
        }
        if (roll < 72 && _game.Stage()) {
            const char* booster = Chance(0.9) ? "Remove3Line" : "Froze";
            if (Engine::GameObject* tool = _game.world.Find(std::string("Tool_") + booster)) {
                if (Engine::GameObject* button = tool->FindChild(Chance(0.85) ? "ButtonUse" : "ButtonAdd")) {
                    return _game.world.ScreenCentre(*button);
                }
            }
        }
        if (roll < 90) {
            const auto buttons = WindowButtons();
            if (!buttons.empty()) {
                return buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
            }
        }
        const auto& screen = _game.world.GetScreen();
        return {Around(screen.Width() / 2.0F, screen.Width() / 2.0F), Around(screen.Height() / 2.0F, screen.Height() / 2.0F)};
    }

    void Act() {
        Engine::Input& input = _game.world.Input();
        _hurry = std::max(0, _hurry - 1);
        if (_game.Stage() && Chance(PlayWorld::FrameSeconds / SpawnEverySeconds)) {
            // More lines than the timer brings, so more pushes and merges meet the finger.
            Note("line", {});
            SpawnNow(*_game.Stage());
        }
        if (!_isDown) {
            if (_game.world.Root().Fsm().CurrentStateAs<FSM::MainMenuFSMObject>() && Chance(0.05)) {
                Note("STAGE", {});
                _game.StartStage();
                _tracked = _game.Stage();
                return;
            }
            if (!Chance(_hurry > 0 ? 0.4 : 0.1)) {
                return;
            }
            _at = Target();
            _isOnBoard = IsOnBoard(_at);
            _isFinger = Chance(0.5);
            _pressedFor = 0.0;
            _isDown = true;
            Note(_isFinger ? "finger down" : "press", _at);
            if (_isFinger) {
                input.PushFingerDown(++_finger, _at);
            } else {
                input.PushPointerDown(_at);
            }
            return;
        }
        _pressedFor += PlayWorld::FrameSeconds;
        const bool isLetGo = _pressedFor > LongestPressSeconds || Chance(0.05);
        if (isLetGo) {
            const bool isCancel = Chance(0.25);
            if (Chance(0.3)) {
                _at = Target();
            }
            Note(isCancel ? "cancel" : "release", _at);
            if (_ownHold != 0) {
                _releasedHold = std::exchange(_ownHold, 0);
                _sinceUp = 0.0;
            }
            if (_isFinger) {
                isCancel ? input.PushFingerCancel(_finger, _at) : input.PushFingerUp(_finger, _at);
            } else {
                isCancel ? input.PushPointerCancel(_at) : input.PushPointerUp(_at);
            }
            _isDown = false;
            if (!_isOnBoard) {
                _hurry = HurryFrames;
            }
            return;
        }
        if (Chance(0.5)) {
            // Up to a cell or so each frame, now and then a jump.
            const float step = Chance(0.9) ? 25.0F : 150.0F;
            _at = {Around(_at.X, step), Around(_at.Y, step)};
            _isFinger ? input.PushFingerMove(_finger, _at) : input.PushPointerMove(_at);
        }
    }

    // Boosters in stock, so the lines the monkey removes do not wait for a video each time.
    void Stock() {
        const auto& config = _game.world.Root().GamePlayConfig();
        _game.world.Root().UserProfile().Inventory().Inventory().UpdateConsumables({{config.Remove3LineConsumable()->Uid(), 5}});
    }

    bool Check() {
        if (_game.Stage() != _tracked) {
            _game.Track();
            _tracked = _game.Stage();
            Stock();
            _lineWait = 0.0;
            _seenSpawns = 0;
        }
        const std::uint64_t hold = _game.Hold();
        if (_isDown && hold != 0 && hold != _lastHold) {
            // A hold that began during this press is this finger's.
            _ownHold = hold;
        }
        _lastHold = hold;
        if (_releasedHold != 0) {
            _sinceUp += PlayWorld::FrameSeconds;
            if (hold != _releasedHold) {
                _releasedHold = 0;
            } else if (_sinceUp > HeldAfterReleaseSeconds) {
                _failure = fmt::format("at {:.2f} s a block is still held {:.1f} s after its finger lifted", _now, _sinceUp);
                return false;
            }
        }
        if (_game.Spawns() != _seenSpawns) {
            _allSpawns += _game.Spawns() - _seenSpawns;
            _seenSpawns = _game.Spawns();
            _lineWait = 0.0;
        } else if (!IsInPlay()) {
            _lineWait = 0.0;
        } else if (!_game.IsHolding()) {
            _lineWait += PlayWorld::FrameSeconds;
            if (_lineWait > _game.SpawnPeriod() + LineSlackSeconds) {
                _failure = fmt::format("at {:.2f} s no line came for {:.1f} s of play with no block held{}", _now, _lineWait,
                                       _game.IsSpawnHeldBack() ? " (a spawn is held back)" : "");
                return false;
            }
        }
        return true;
    }

    bool IsOnBoard(Engine::Vector2 at) {
        View::GameView* view = _game.View();
        if (!view || !view->FieldAreaView()) {
            return false;
        }
        const Engine::Vector2 first = _game.CellOnScreen(0, 0);
        const Engine::Vector2 last = _game.CellOnScreen(_game.Columns() - 1, _game.Rows() - 1);
        const float half = (last.X - first.X) / static_cast<float>(2 * (_game.Columns() - 1));
        return at.X >= first.X - half && at.X <= last.X + half && at.Y <= first.Y + half && at.Y >= last.Y - half;
    }

    static constexpr double SpawnEverySeconds = 2.0;
    static constexpr int HurryFrames = 30;

    GameViewHoldWorld _game;
    std::mt19937 _random;
    FSM::GameStageFsmObject* _tracked = _game.Stage();
    std::deque<std::string> _history;
    std::string _failure;
    Engine::Vector2 _at;
    std::int64_t _finger = 0;
    double _now = 0.0;
    double _pressedFor = 0.0;
    double _sinceUp = 0.0;
    double _lineWait = 0.0;
    int _seenSpawns = 0;
    int _allSpawns = 0;
    // The hold the finger down now began, and the one a finger that lifted had.
    std::uint64_t _ownHold = 0;
    std::uint64_t _releasedHold = 0;
    std::uint64_t _lastHold = 0;
    int _hurry = 0;
    bool _isDown = false;
    bool _isFinger = false;
    bool _isOnBoard = false;
};

class GameViewMonkey : public ::testing::TestWithParam<int> {};

TEST_P(GameViewMonkey, NoBlockStaysHeldAfterItsReleaseAndLinesKeepComing) {
    const double seconds = EnvironmentNumber("TESSERA_MONKEY_SECONDS", 60);
    Monkey monkey(GetParam());
    ASSERT_TRUE(monkey.IsStarted());
    EXPECT_TRUE(monkey.Play(seconds)) << "seed " << GetParam() << ": " << monkey.Failure() << "\nthe monkey's last actions:\n"
                                      << monkey.History();
    EXPECT_GT(monkey.Spawns(), 0) << "lines came";
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameViewMonkey, ::testing::ValuesIn(MonkeySeeds()));

}  // namespace
}  // namespace Tessera::Tests
