/*
 * Checks which records MovingData keeps: a null record is logged and skipped, and Remove takes out
 * falls by the cell they end on. The records are made by hand, without a board or manager, and
 * read back through Data in the order they were added.
 */
#include "engine/core/LogCapture.h"
#include "game/gameplay/DeleteData.h"
#include "game/gameplay/MergeData.h"
#include "game/gameplay/MoveData.h"
#include "game/gameplay/MovingData.h"
#include "game/gameplay/SpawnData.h"
#include "game/model/CellData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessera::GamePlay;

TEST(MovingDataTests, AnAbsentRecordIsLoggedAndNotAppended) {
    MovingData data;
    Engine::LogCapture log;
    data.Add(nullptr);
    data.AddRange({MoveData(MoveType::Fall, 1, 2), nullptr, MoveData(MoveType::Fall, 2, 3)});
    // One entry comes from Add and one from the null inside AddRange, which still appends the
    // record after it.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info), 2U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "DATA is NULL"));
    ASSERT_EQ(data.Data().size(), 2U);
    EXPECT_EQ(static_cast<const MoveData&>(*data.Data()[1]).To, 3);
}

TEST(MovingDataTests, RemoveDropsOnlyFallsEndingOnTheCell) {
    const auto piece = std::make_shared<Tessera::Model::Field::CellData>(7, 2);
    MovingData data;
    data.Add(MoveData(MoveType::Fall, 3, 7));
    data.Add(MoveData(MoveType::MoveUp, 11, 7));
    data.Add(MergeData(MoveType::Merge, 3, 7, 3, std::vector<std::shared_ptr<Tessera::Model::Field::CellData>>{piece}));
    data.Add(SpawnData(7, 2, piece));
    data.Add(MoveData(MoveType::Fall, 7, 11));
    data.Add(MoveData(MoveType::Fall, 2, 7));
    data.Add(DeleteData(std::vector<std::shared_ptr<Tessera::Model::Field::CellData>>{piece}));
    // Of the falls, 3>7 and 2>7 go and 7>11 stays, since it only starts on the cell.
    data.Remove(7);

    std::vector<MoveResult> kinds;
    for (const auto& record : data.Data()) {
        kinds.push_back(record->Result());
    }
    EXPECT_EQ(kinds,
              (std::vector<MoveResult>{MoveResult::Move, MoveResult::Merge, MoveResult::Spawn, MoveResult::Move, MoveResult::Delete}));
    // Two Move results remain, so type and start cell are needed to tell the MoveUp from the
    // surviving fall.
    EXPECT_EQ(data.Data()[0]->MoveType, MoveType::MoveUp);
    EXPECT_EQ(static_cast<const MoveData&>(*data.Data()[3]).From, 7);
    EXPECT_EQ(data.Data()[4]->MoveType, MoveType::Delete);
}
