/*
 * Builds gameplay configs in memory and turns move records into short texts, so that a test can
 * state what it expects as plain strings. MakeGamePlayConfig fills in the named items, lets the
 * caller change the data and then hands it out as const. RecordTexts passes each record of a
 * MovingData to RecordText, which looks at the record's Result to find its concrete type before
 * reading its fields.
 */
#pragma once

#include "common/inventory/BaseConsumableItemConfig.h"
#include "game/configs/GamePlayConfig.h"
#include "game/gameplay/DeleteData.h"
#include "game/gameplay/MergeData.h"
#include "game/gameplay/MoveData.h"
#include "game/gameplay/MovingData.h"
#include "game/gameplay/SpawnData.h"
#include "game/model/CellData.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {

// A gameplay config made in memory, its counters named after themselves
// ("Score", "MaxValue", ...), with whatever a test wants changed.
inline std::shared_ptr<const Configs::GamePlayConfig> MakeGamePlayConfig(
    const std::function<void(Configs::GamePlayConfigData&)>& change = {}) {
    // Only the uid differs between these items, and it is the name a test sees in counter events
    // and uses to look up stock.
    const auto item = [](const char* uid) {
        return std::make_shared<const Common::BaseConsumableItemConfig>(uid, Common::StorageType::Undefined, "", "");
    };
    // Fields not set below keep the defaults of GamePlayConfigData.
    Configs::GamePlayConfigData data;
    data.LevelConsumable = item("Level");
    data.MaxValueConsumable = item("MaxValue");
    data.ScoreConsumable = item("Score");
    data.TutorialConsumable = item("TutorialComplete");
    data.FrozeConsumable = item("Froze");
    data.Remove3LineConsumable = item("Remove3Line");
    data.TimeInGameConsumable = item("TimeInGame");
    // Calling an empty std::function throws, hence the check. The change comes last and may
    // replace the items as well.
    if (change) {
        change(data);
    }
    return std::make_shared<const Configs::GamePlayConfig>(std::move(data));
}

// One move record as text: "Fall 3>11", "MoveUp 11>3", "Merge 3>11=6",
// "Force 3>11=6", "Spawn 11=4", "Delete 72 73 74".
inline std::string RecordText(const GamePlay::MoveDataBase& record) {
    using GamePlay::MoveResult;
    using GamePlay::MoveType;
    const auto typeName = [](MoveType type) {
        switch (type) {
        case MoveType::Fall:
            return "Fall";
        case MoveType::Merge:
            return "Merge";
        case MoveType::MoveUp:
            return "MoveUp";
        case MoveType::Spawn:
            return "Spawn";
        case MoveType::Force:
            return "Force";
        case MoveType::Delete:
            return "Delete";
        }
        // Reached only by a value without a case above; the mark then shows up in a failed
        // comparison.
        return "?";
    };
    // The casts below are unchecked, so each record's Result must match its class.
    switch (record.Result()) {
    case MoveResult::Move: {
        const auto& move = static_cast<const GamePlay::MoveData&>(record);
        return fmt::format("{} {}>{}", typeName(move.MoveType), move.From, move.To);
    }
    case MoveResult::Merge: {
        const auto& merge = static_cast<const GamePlay::MergeData&>(record);
        // Merge and Force share this Result, so the word has to come from MoveType.
        return fmt::format("{} {}>{}={}", typeName(merge.MoveType), merge.From, merge.To, merge.Value);
    }
    case MoveResult::Spawn: {
        const auto& spawn = static_cast<const GamePlay::SpawnData&>(record);
        return fmt::format("Spawn {}={}", spawn.Where, spawn.Value);
    }
    case MoveResult::Delete: {
        const auto& removed = static_cast<const GamePlay::DeleteData&>(record);
        std::string text = typeName(removed.MoveType);
        // The indexes follow in the order of Cells; with no cells the text is just the word.
        for (const auto& cell : removed.Cells) {
            text += fmt::format(" {}", cell->Index());
        }
        return text;
    }
    }
    return "?";
}

inline std::vector<std::string> RecordTexts(const GamePlay::MovingData& data) {
    std::vector<std::string> texts;
    // MovingData does not append null records, so each pointer can be dereferenced here.
    for (const auto& record : data.Data()) {
        texts.push_back(RecordText(*record));
    }
    return texts;
}

}  // namespace Tessera::Tests
