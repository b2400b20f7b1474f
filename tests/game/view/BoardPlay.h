#pragma once

#include "game/gameplay/GamePlayTables.h"
#include "game/gameplay/MovingData.h"
#include "game/gameplay/PlaySession.h"
#include "game/view/CellView.h"
#include "game/view/GameView.h"
#include "tests/game/view/BoardScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tessera::Tests {

// A nearly full board set for a chain of merges, rows from the top: in each
// column a piece stands over an empty cell above a run that climbs by one
// towards the bottom, starting at its own value. Let it settle and every
// column falls, merges and merges again down to the bottom (5 + 5 makes 6 on
// a 6, ...).
inline const std::vector<std::string> CascadeBoard = {
    "2 4 1 3 2 4 1 3",  //
    "3 1 2 4 3 1 2 4",  //
    "1 3 4 2 1 3 4 2",  //
    "5 6 5 6 5 6 5 6",  //
    ". . . . . . . .",  //
    "5 6 5 6 5 6 5 6",  //
    "6 7 6 7 6 7 6 7",  //
    "7 8 7 8 7 8 7 8",  //
    "8 9 8 9 8 9 8 9",  //
    "9 a 9 a 9 a 9 a",  //
};

// The board scene with the real game view on it, showing a game in progress
// of its own (whose time is never stepped: no line comes by itself), wired
// as the play state wires it: a capture, a drag step and a drop reported by
// the view come straight back as the records' calls. Shared by the
// screenshots and the board benchmark.
class BoardPlay : public BoardScene {
public:
    explicit BoardPlay(int width = 360, int height = 640, std::uint64_t seed = 1) : BoardScene(width, height, seed) {
        if (!isStarted) {
            return;
        }
        session = std::make_unique<GamePlay::PlaySession>(GamePlay::PlaySessionSetup{GamePlay::GameMode::Endless(),
                                                                                     *config,
                                                                                     grid,
                                                                                     tutorial,
                                                                                     bus,
                                                                                     profile,
                                                                                     host.GetRandom(),
                                                                                     GamePlay::GamePlayTables::Load(host.GetResources()),
                                                                                     nullptr,
                                                                                     nullptr,
                                                                                     {}});
        gameView = std::make_unique<View::GameView>(
            *session, [this](const GamePlay::PlayAction& action) { return session->Apply(action); }, resourcesManager, *config, *scene);
        // The board is laid out a moment after the view is made.
        Run(0.2);
    }

    ~BoardPlay() {
        if (gameView) {
            gameView->Dispose();
        }
        gameView.reset();
        session.reset();
    }

    // A frame of the scene and as much game time for the session, as the play screen's clock gives it.
    void Frame(double seconds = FrameSeconds) {
        BoardScene::Frame(seconds);
        if (session) {
            session->Step(seconds);
        }
    }
    void Run(double seconds) {
        for (double left = seconds; left > 1e-9; left -= FrameSeconds) {
            Frame();
        }
    }

    Model::Field::IField& Board() { return session->GameField().Field(); }
    GamePlay::IGamePlayManager& Manager() { return session->GamePlayManager(); }

    // A board drawn in the tests' notation (rows from the top; '.' empty,
    // 1-9 and 'a' for 10 on; '=' links two neighbours), shown as a loaded
    // game is shown.
    void Load(const std::vector<std::string>& rows) {
        Model::Field::CellLines lines;
        std::vector<std::pair<int, int>> links;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            Model::Field::CellList line;
            for (int x = 0; x < Columns && static_cast<std::size_t>(2 * x) < rows[y].size(); ++x) {
                const char cell = rows[y][static_cast<std::size_t>(2 * x)];
                const int value = cell >= '1' && cell <= '9' ? cell - '0' : (cell >= 'a' && cell <= 'z' ? 10 + cell - 'a' : 0);
                const int index = grid.GetIndex(x, static_cast<int>(y));
                if (value > 0) {
                    line.push_back(std::make_shared<Model::Field::CellData>(index, value));
                }
                if (static_cast<std::size_t>(2 * x + 1) < rows[y].size() && rows[y][static_cast<std::size_t>(2 * x + 1)] == '=') {
                    links.emplace_back(index, index + 1);
                }
            }
            lines.push_back(std::move(line));
        }
        GamePlay::MovingData records;
        Board().Spawn(records, lines);
        for (const auto& [left, right] : links) {
            const auto a = Board().GetCell(left);
            const auto b = Board().GetCell(right);
            if (a && b) {
                a->AddLink(b, 1);
                b->AddLink(a, 0);
            }
        }
        session->GameField().Changed().Raise();
    }

    View::FieldAreaView* Area() { return dynamic_cast<View::FieldAreaView*>(gameView->FieldAreaView()); }
    View::CellView* ViewAt(int x, int y) {
        View::FieldAreaView* area = Area();
        return area ? dynamic_cast<View::CellView*>(area->GetCell(grid.GetIndex(x, y)).get()) : nullptr;
    }
    Engine::Vector3 CellCentre(int x, int y) { return Area()->GetPos(y, x); }

    // Is any piece flashing from a merge?
    bool IsMergeFlashing() {
        std::vector<View::CellView*> views;
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            scene->Root(i).GetComponentsInChildren<View::CellView>(views);
        }
        for (View::CellView* view : views) {
            if (view->IsFlashShown()) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<GamePlay::PlaySession> session;
    std::unique_ptr<View::GameView> gameView;
};

}  // namespace Tessera::Tests
