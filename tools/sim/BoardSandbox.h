#pragma once

#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "game/gameplay/DragSession.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/model/Field.h"
#include "game/model/GameField.h"
#include "tools/sim/HeadlessDrag.h"
#include "tools/sim/HeadlessServices.h"

#include <vector>

namespace Tessera::Sim {

struct SimWorld;

// A board of the planner's own under the game's own rules: a field, a game
// field, a gameplay manager and a drag session, never spawning a line. A
// planned drag is tried here exactly as the game would take it, so the
// planner holds no placement, fall or merge rule of its own.
class BoardSandbox final {
public:
    // What one tried drag did.
    struct Tried {
        DragOutcome Drag;
        int Merges = 0;  // every merge, the drop's and the cascade's
        int Score = 0;   // the merged values added up, as the score counts them
    };

    // The world must outlive the sandbox.
    explicit BoardSandbox(const SimWorld& world);
    BoardSandbox(const BoardSandbox&) = delete;
    BoardSandbox& operator=(const BoardSandbox&) = delete;

    // Remembers the pieces, values and blocks of a settled board; Reset puts
    // them back on the sandbox's board.
    void Keep(const Model::Field::IField& board);
    void Reset();
    // Plays the drag on the sandbox's board as it stands and lets it settle.
    Tried Try(const Drag& drag);

    const Model::Field::IField& Board() const { return _field; }

private:
    const SimWorld& _world;
    Engine::MessageBus _bus;
    Engine::RandomGenerator _random{0};
    MemoryProfile _profile;
    NoTutorial _tutorial;
    NoReplay _replay;
    Model::Field::Field _field;
    Model::Field::GameField _gameField;
    GamePlay::GamePlayManager _manager;
    GamePlay::DragSession _drag;
    Engine::Subscription _merged;
    Model::Field::CellLines _kept;
    int _merges = 0;
    int _score = 0;
};

}  // namespace Tessera::Sim
