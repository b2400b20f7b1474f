#pragma once

#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/CellData.h"
#include "tools/sim/HeadlessServices.h"
#include "tools/sim/SessionDrag.h"

namespace Tessera::Model::Field {
class IField;
}

namespace Tessera::Sim {

// A game of the planner's own under the game's own rules: a play session
// that is never started, so no line ever comes. A planned drag is given to
// it as the player's actions and played out in game time, exactly as the
// game takes it, so the planner holds no placement, fall, merge or drop rule
// of its own.
class BoardSandbox final {
public:
    // What one tried drag did.
    struct Tried {
        DragOutcome Drag;
        int Merges = 0;  // every merge, the drop's and the cascade's
        int Score = 0;   // the merged values added up, as the score counts them
    };

    // The world must outlive the sandbox.
    explicit BoardSandbox(const GamePlay::PlayRules& world);
    BoardSandbox(const BoardSandbox&) = delete;
    BoardSandbox& operator=(const BoardSandbox&) = delete;

    // Remembers the pieces, values and blocks of a settled board; Reset puts
    // them back on the sandbox's board.
    void Keep(const Model::Field::IField& board);
    void Reset();
    // Plays the drag on the sandbox's board as it stands and lets it settle.
    Tried Try(const Drag& drag);

    const Model::Field::IField& Board() const;

private:
    const GamePlay::PlayRules& _world;
    Engine::MessageBus _bus;
    Engine::RandomGenerator _random{0};
    MemoryProfile _profile;
    NoTutorial _tutorial;
    GamePlay::PlaySession _session;
    Engine::Subscription _merged;
    Model::Field::CellLines _kept;
    int _merges = 0;
    int _score = 0;
};

}  // namespace Tessera::Sim
