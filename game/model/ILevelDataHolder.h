#pragma once

#include <string>
#include <string_view>

namespace Tessera::Model::Field {

// What the progress saver needs of a board: its saved text and back.
class ILevelDataHolder {
public:
    virtual ~ILevelDataHolder() = default;

    // The number of cells of the grid.
    virtual int GetLevelNum() const = 0;
    // The saved form of the board, as compact JSON text.
    virtual std::string GetLevelData() const = 0;
    // Replaces the board with a saved form; text that is not one leaves the board empty.
    virtual void SetLevelData(std::string_view dataJson) = 0;
    // Whether SetLevelData would load the text, without changing the board:
    // false with what is wrong in `problem`.
    virtual bool IsLevelData(std::string_view dataJson, std::string& problem) const = 0;
};

}  // namespace Tessera::Model::Field
