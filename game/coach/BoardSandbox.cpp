#include "game/coach/BoardSandbox.h"

#include "common/inventory/IInventory.h"
#include "engine/core/Time.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/PlayRules.h"
#include "game/model/GameField.h"
#include "game/model/IField.h"

#include <memory>

namespace Tessera::Coach {

BoardSandbox::BoardSandbox(const GamePlay::PlayRules& world) : _world(world), _profile(_bus) {
    Rebuild(0);
}

void BoardSandbox::Rebuild(int maxValue) {
    _merged = {};
    _session.reset();
    _profile.Inventory().Inventory().UpdateConsumables({{_world.Config->MaxValueConsumable()->Uid(), maxValue}});
    _session = std::make_unique<GamePlay::PlaySession>(GamePlay::PlaySessionSetup{GamePlay::GameMode::Endless(),
                                                                                  *_world.Config,
                                                                                  *_world.Grid,
                                                                                  _tutorial,
                                                                                  _bus,
                                                                                  _profile,
                                                                                  _random,
                                                                                  _world.Tables,
                                                                                  nullptr,
                                                                                  nullptr,
                                                                                  {}});
    _merged = _session->GameField().Field().Merged().Subscribe([this](int, int, int value) {
        ++_merges;
        _score += value;
    });
}

const Model::Field::IField& BoardSandbox::Board() const {
    return _session->SharedGameField()->Field();
}

void BoardSandbox::Keep(const Model::Field::IField& board, int maxValue) {
    // Fresh pieces carrying their links as neighbour indices, the form the
    // game field's Spawn copies and links up again: the game's own pieces are
    // neither shared nor touched.
    Model::Field::CellList line;
    for (const auto& piece : board.GetField()) {
        if (!piece) {
            continue;
        }
        auto copy = std::make_shared<Model::Field::CellData>(piece->Index(), piece->Value());
        Model::Field::CellData::LinkIndices links{};
        for (int side = 0; side < Model::Field::CellData::CountLinkedCells; ++side) {
            if (const auto neighbour = piece->GetLinkedCell(side)) {
                links[static_cast<std::size_t>(side)] = Model::Field::CellLinkData{neighbour->Index()};
            }
        }
        copy->SetLinked(links);
        line.push_back(std::move(copy));
    }
    _kept.assign(1, std::move(line));
    _keptMax = maxValue;
}

void BoardSandbox::Reset() {
    _session->GameField().Field().CleanField();
    GamePlay::MovingData placed;
    _session->GameField().Spawn(placed, _kept);
}

BoardSandbox::Tried BoardSandbox::Try(const Drag& drag) {
    _merges = 0;
    _score = 0;
    Tried tried;
    tried.Drag = PlayDrag(*_session, *_world.Grid, drag);
    // Game time runs until the drop is over: a block put back glides home
    // before it is let go, and what waited for the merge's report is done.
    do {
        _session->Step(Engine::Time::FixedDeltaTime);
    } while (_session->Drag().IsHolding());
    tried.Merges = _merges;
    tried.Score = _score;
    return tried;
}

bool BoardSandbox::TryLine(std::uint64_t seed) {
    const int wanted = _keptMax > 0 ? _keptMax : _world.Config->MinNumberValue();
    if (_session->GamePlayManager().MaxValue() != wanted) {
        // A drag tried before merged past the game's maximum: the lines of the
        // game as it stands come from its own maximum.
        Rebuild(_keptMax);
    }
    Reset();
    const auto& board = Board();
    const auto& grid = board.Config();
    for (int x = 0; x < grid.CountColumns(); ++x) {
        if (board.GetField()[static_cast<std::size_t>(grid.GetIndex(x, 0))]) {
            return false;  // the spawn would find the top row taken: the game is lost
        }
    }
    // A fresh generator: what it drew last would otherwise shape this line,
    // and one seed would not draw the same line after different tries.
    _random.Seed(seed);
    _session->GamePlayManager().UpdateBlockGenerator();
    _session->GamePlayManager().UpdateFieldByTime();
    do {
        _session->Step(Engine::Time::FixedDeltaTime);
    } while (!_session->GamePlayManager().IsSettled());
    return true;
}

}  // namespace Tessera::Coach
