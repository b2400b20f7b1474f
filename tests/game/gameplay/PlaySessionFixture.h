/*
 * Runs a whole PlaySession on a small board, with scripted lines and with time stepped by hand.
 * Start builds the session, attaches the recorders, draws the board and then begins the game;
 * after that Run moves time on while a test acts through the session. Line must be called before a
 * spawn falls due, because a request that finds the script empty fails the test.
 */
#pragma once

#include "game/gameplay/PlaySession.h"
#include "tests/game/gameplay/ManagerFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Tessera::Tests {

// One game in progress over a small board whose lines come from a script,
// with what it asked for and how often a line came.
class PlaySessionFixture : public ::testing::Test {
protected:
    // In seconds; a spawn period of 10 s is 500 steps.
    static constexpr double FixedStep = 0.02;

    explicit PlaySessionFixture(int columns = 4, int rows = 6) : grid(columns, rows) {}

    GamePlay::PlaySession& Start(const std::vector<std::string>& rows,
                                 const std::function<void(Configs::GamePlayConfigData&)>& change = {}) {
        // The periods are set here so that tests can count on 10 s between lines and 15 s of
        // freeze; the caller's change runs last and can replace them.
        config = MakeGamePlayConfig([&](Configs::GamePlayConfigData& data) {
            data.MinNumberValue = 6;
            data.NumberLinesStartGame = 1;
            data.NumberLinesSpawn = 1;
            data.TimeSpawnLines = 10.0F;
            data.TimeFroze = 15.0F;
            if (change) {
                change(data);
            }
        });
        GamePlay::GamePlayTables tables = TestTables();
        auto factory = [this](GamePlay::GamePlayManager::GeneratorKind) -> std::unique_ptr<Model::Field::IBlockGenerator> {
            return std::make_unique<ScriptedGenerator>(grid, script, calls);
        };
        // What the session is given lives in members declared before it, so they are destroyed
        // after it.
        session.emplace(GamePlay::PlaySessionSetup{GamePlay::GameMode::Endless(), *config, grid, tutorial, bus, profile, random,
                                                   std::move(tables), nullptr, nullptr, factory});
        // Attached before Start is called on the session, so requests and countdown notices from
        // the start itself are recorded too.
        subscriptions.push_back(
            session->Requested().Subscribe([this](const GamePlay::PlayRequest& request) { requests.push_back(request); }));
        subscriptions.push_back(session->Countdown().Subscribe([this](float) { ++countdowns; }));
        // Drawn before the session starts, so that the game begins on this board.
        DrawBoard(session->GameField().Field(), rows);
        session->Start();
        return *session;
    }

    // Steps whole fixed steps for the seconds given.
    void Run(double seconds) {
        // Adding a half rounds to the nearest step. A quotient such as 9.98 / 0.02 may land just
        // under 499, and plain truncation would then lose a step.
        const int steps = static_cast<int>(seconds / FixedStep + 0.5);
        for (int i = 0; i < steps; ++i) {
            session->Step(FixedStep);
        }
    }
    // A line the script hands out: one row of four pieces that match nothing on the board.
    void Line() { script->push_back({"1 2 3 4"}); }
    // Counts requests to the generator, which equals lines only because NumberLinesSpawn is 1.
    std::size_t LinesCome() const { return calls->size(); }
    int Count(const std::string& uid) const { return profile.Inventory().Inventory().GetConsumableCount(uid); }
    void Give(const std::string& uid, int count) { profile.Inventory().Inventory().UpdateConsumables({{uid, count}}); }

    Engine::MessageBus bus;
    Model::Field::FieldConfig grid;
    std::shared_ptr<const Configs::GamePlayConfig> config;
    TestProfile profile{bus};
    FakeTutorial tutorial;
    Engine::RandomGenerator random{1};
    std::shared_ptr<std::deque<std::vector<std::string>>> script = std::make_shared<std::deque<std::vector<std::string>>>();
    std::shared_ptr<std::vector<ScriptedGenerator::Call>> calls = std::make_shared<std::vector<ScriptedGenerator::Call>>();
    // Optional, so that Start can build it late and a test can reset it between rounds.
    std::optional<GamePlay::PlaySession> session;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<GamePlay::PlayRequest> requests;
    int countdowns = 0;
};

}  // namespace Tessera::Tests
