#pragma once

#include "engine/ui/Button.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/flow/GameStageFsmObject.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/IField.h"
#include "game/model/IFieldConfig.h"
#include "game/model/IGameField.h"
#include "game/view/GameView.h"
#include "game/view/IFieldAreaView.h"
#include "tests/game/flow/SessionClock.h"
#include "tests/game/ui/GameWindowsWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace Tessera::Tests {

// The booted game at the default window's size over the house advertising,
// with a player past the tutorial, one seed, and a stage game started from
// the menu's STAGE button: the board as a player's finger meets it.
class GameViewHoldWorld {
public:
    explicit GameViewHoldWorld(std::int32_t seed) {
        if (!world.IsStarted()) {
            return;
        }
        world.Seed = seed;
        world.Boot(Ads::AdsNetworkChoice::House);
        StartStage();
    }

    // STAGE on the menu (CONTINUE as well when a game is kept), then half a second.
    void StartStage() {
        world.Click("ButtonPlayStage");
        if (Engine::GameObject* keep = world.Find("ButtonContinue")) {
            world.Click(world.ScreenCentre(*keep));
        }
        world.Seconds(0.5);
        Track();
    }

    FSM::GameStageFsmObject* Stage() { return world.Root().Fsm().CurrentStateAs<FSM::GameStageFsmObject>(); }
    View::GameView* View() {
        FSM::GameStageFsmObject* stage = Stage();
        return stage ? dynamic_cast<View::GameView*>(stage->GameView()) : nullptr;
    }
    const Model::Field::IField& Field() { return Stage()->GamePlayManager()->GameField().Field(); }
    int Rows() { return Field().Config().CountRows(); }
    int Columns() { return Field().Config().CountColumns(); }

    // Screen pixels of a cell's centre.
    Engine::Vector2 CellOnScreen(int column, int row) { return world.ToScreen(View()->FieldAreaView()->GetPos(row, column)); }
    // Screen pixels of a booster's button ("Remove3Line", "Froze"; "ButtonUse" or "ButtonAdd").
    Engine::Vector2 BoosterButton(const std::string& booster, const std::string& button) {
        Engine::GameObject* tool = world.Find("Tool_" + booster);
        Engine::GameObject* found = tool ? tool->FindChild(button) : nullptr;
        EXPECT_NE(found, nullptr) << booster << " " << button;
        return found ? world.ScreenCentre(*found) : Engine::Vector2{};
    }

    bool IsHolding() {
        View::GameView* view = View();
        return view && view->IsDragging();
    }
    // The hold in progress, numbered from 1 in the game tracked; 0 when none.
    std::uint64_t Hold() {
        View::GameView* view = View();
        return view && view->IsDragging() ? *_holds : 0;
    }
    bool IsSpawnHeldBack() {
        View::GameView* view = View();
        return view && view->IsSpawnHeldBack();
    }
    // Lines that came into this game since it started (or was tracked again).
    int Spawns() const { return *_spawns; }
    // The game's line period, seconds.
    double SpawnPeriod() {
        FSM::GameStageFsmObject* stage = Stage();
        return stage && stage->GamePlayConfig() ? static_cast<double>(stage->GamePlayConfig()->TimeSpawnLines()) : 0.0;
    }
    bool IsFreezeRunning() {
        FSM::GameStageFsmObject* stage = Stage();
        return stage && stage->Session() && stage->Session()->IsFrozen();
    }

    // Counts the lines and the holds of the game now on screen.
    void Track() {
        _spawned.Dispose();
        _captured.Dispose();
        _spawns = std::make_shared<int>(0);
        if (FSM::GameStageFsmObject* stage = Stage(); stage && stage->GamePlayManager()) {
            _spawned = stage->GamePlayManager()->GameField().Spawned().Subscribe(
                [spawns = _spawns](const Model::Field::CellLines&) { ++*spawns; });
        }
        if (FSM::GameStageFsmObject* stage = Stage(); stage && stage->Session()) {
            _captured = stage->Session()->Applied().Subscribe([holds = _holds](const GamePlay::PlayAction& action) {
                if (action.Type == GamePlay::PlayAction::Kind::Capture) {
                    ++*holds;
                }
            });
        }
    }

    GameWindowsWorld world{450, 800};

private:
    std::shared_ptr<int> _spawns = std::make_shared<int>(0);
    std::shared_ptr<std::uint64_t> _holds = std::make_shared<std::uint64_t>(0);
    Engine::Subscription _spawned;
    Engine::Subscription _captured;
};

}  // namespace Tessera::Tests
