#pragma once

#include "game/gameplay/MovingData.h"
#include "game/model/CellData.h"
#include "game/model/IField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tessera::Tests {

// Boards drawn as text, one string per row from the top: cells separated by a
// space, or by '=' where the two pieces are linked into a block. A cell is '.'
// (empty), a digit 1-9 or a letter from 'a' (10) on: ". 3=4 . 5".
inline int CellValue(char cell) {
    if (cell >= '1' && cell <= '9') {
        return cell - '0';
    }
    if (cell >= 'a' && cell <= 'z') {
        return 10 + (cell - 'a');
    }
    return 0;
}

// Fills the (empty) grid and returns the pieces in index order, so the test
// holds them like the game's other owners would.
inline Model::Field::CellList DrawBoard(Model::Field::IField& field, const std::vector<std::string>& rows) {
    const int columns = field.Config().CountColumns();
    Model::Field::CellLines lines;
    std::vector<std::pair<int, int>> links;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::string& row = rows[y];
        EXPECT_EQ(static_cast<int>(row.size()), 2 * columns - 1) << "row " << y << ": '" << row << "'";
        Model::Field::CellList line;
        for (int x = 0; x < columns && static_cast<std::size_t>(2 * x) < row.size(); ++x) {
            const int index = field.Config().GetIndex(x, static_cast<int>(y));
            const int value = CellValue(row[static_cast<std::size_t>(2 * x)]);
            if (value > 0) {
                line.push_back(std::make_shared<Model::Field::CellData>(index, value));
            }
            if (static_cast<std::size_t>(2 * x + 1) < row.size() && row[static_cast<std::size_t>(2 * x + 1)] == '=') {
                links.emplace_back(index, index + 1);
            }
        }
        lines.push_back(std::move(line));
    }
    GamePlay::MovingData records;
    field.Spawn(records, lines);
    for (const auto& [left, right] : links) {
        const auto a = field.GetCell(left);
        const auto b = field.GetCell(right);
        EXPECT_TRUE(a && b) << "link " << left << "=" << right << " needs two pieces";
        if (a && b) {
            a->AddLink(b, 1);
            b->AddLink(a, 0);
        }
    }
    Model::Field::CellList pieces;
    for (const auto& line : lines) {
        pieces.insert(pieces.end(), line.begin(), line.end());
    }
    return pieces;
}

// The board back as text in the same notation.
inline std::vector<std::string> BoardRows(const Model::Field::IField& field) {
    const auto& config = field.Config();
    std::vector<std::string> rows;
    for (int y = 0; y < config.CountRows(); ++y) {
        std::string row;
        for (int x = 0; x < config.CountColumns(); ++x) {
            const auto piece = field.GetCell(config.GetIndex(x, y));
            if (!piece) {
                row += '.';
            } else if (piece->Value() >= 1 && piece->Value() <= 9) {
                row += static_cast<char>('0' + piece->Value());
            } else if (piece->Value() >= 10 && piece->Value() < 36) {
                row += static_cast<char>('a' + piece->Value() - 10);
            } else {
                row += '?';
            }
            if (x + 1 < config.CountColumns()) {
                const bool isLinked =
                    piece && piece->GetLinkedCell(1) && piece->GetLinkedCell(1) == field.GetCell(config.GetIndex(x + 1, y));
                row += isLinked ? '=' : ' ';
            }
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace Tessera::Tests
