#pragma once

#include "engine/core/MessageBus.h"
#include "engine/core/RandomGenerator.h"
#include "game/coach/HeadlessServices.h"
#include "game/coach/SessionDrag.h"
#include "game/gameplay/PlayRules.h"
#include "game/gameplay/PlaySession.h"
#include "game/model/CellData.h"

#include <cstdint>
#include <memory>

namespace Tessera::Model::Field {
class IField;
}

namespace Tessera::Coach {

// A game of the planner's own under the game's own rules: a play session
// that is never started, so no timed line ever comes. A planned drag is given
// to it as the player's actions and played out in game time, exactly as the
// game takes it, so the planner holds no placement, fall, merge or drop rule
// of its own; a line it wants to see come is pushed up by the session's own
// line generator, drawing from the sandbox's generator, never the game's.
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
    // them back on the sandbox's board. maxValue is the game's highest value,
    // which sets the range of the lines TryLine brings (0: the floor).
    void Keep(const Model::Field::IField& board, int maxValue = 0);
    void Reset();
    // Plays the drag on the sandbox's board as it stands and lets it settle.
    Tried Try(const Drag& drag);
    // Puts the kept board back, pushes it up and brings a new line as the
    // game would, its pieces drawn from a generator seeded with `seed`, and
    // lets it settle. False when the push would lose the game.
    bool TryLine(std::uint64_t seed);

    const Model::Field::IField& Board() const;

private:
    // A session whose highest value is maxValue: the line generator reads it
    // once, and merges tried here only ever raise it.
    void Rebuild(int maxValue);

    const GamePlay::PlayRules& _world;
    Engine::MessageBus _bus;
    Engine::RandomGenerator _random{0};
    MemoryProfile _profile;
    NoTutorial _tutorial;
    std::unique_ptr<GamePlay::PlaySession> _session;
    Engine::Subscription _merged;
    Model::Field::CellLines _kept;
    int _keptMax = 0;
    int _merges = 0;
    int _score = 0;
};

}  // namespace Tessera::Coach
