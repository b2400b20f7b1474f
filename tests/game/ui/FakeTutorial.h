#pragma once

#include "engine/core/Event.h"
#include "game/tutorial/ITutorialService.h"

#include <vector>

namespace Tessera::Tests {

// A tutorial whose only behaviour is whether it is running, set by the test;
// it counts what it is asked to do.
class FakeTutorial final : public Tutorial::ITutorialService {
public:
    bool IsActiveTutorial() const override { return IsActive; }
    Engine::Event<>& Completed() override { return _completed; }
    void Initialize() override { ++InitializeCount; }
    void Replay() override { ++ReplayCount; }
    bool IsReplay() const override { return false; }
    void Setup(View::IGameView*) override {}
    void Finish() override { ++FinishCount; }
    void LockCells(std::vector<int>) override {}
    bool IsActive = false;
    int InitializeCount = 0;
    int ReplayCount = 0;
    int FinishCount = 0;

private:
    Engine::Event<> _completed;
};

}  // namespace Tessera::Tests
