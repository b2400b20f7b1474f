#pragma once

#include "game/tutorial/ITutorialService.h"

namespace Tessera::Tutorial {

// The tutorial until the scripted one arrives: never active, so play starts
// with its timers running and every piece may be picked up.
class StandInTutorialManager final : public ITutorialService {
public:
    bool IsActiveTutorial() const override { return false; }
    Engine::Event<>& Completed() override { return _completed; }
    void Initialize() override;
    void Setup(View::IGameView* gameView) override { _gameView = gameView; }
    void Finish() override { ++_finishCount; }
    void LockCells(std::vector<int> /*cells*/) override {}

    View::IGameView* GameView() const { return _gameView; }
    int InitializeCount() const { return _initializeCount; }
    int FinishCount() const { return _finishCount; }

private:
    Engine::Event<> _completed;
    View::IGameView* _gameView = nullptr;
    int _initializeCount = 0;
    int _finishCount = 0;
};

}  // namespace Tessera::Tutorial
