#pragma once

#include "common/windows/BaseView.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Tessera::UI {

// The last 30 days of the daily challenge, oldest first in rows of six: per
// day its date and the ranked score, a played day lit. Under the header the
// best of these days and the current streak. Its close button (and the back
// key) closes it.
class UIDailyCalendarView final : public Common::BaseView {
public:
    static constexpr int Columns = 6;

    struct Cell {
        Engine::Image* Face = nullptr;
        Engine::Label* Date = nullptr;
        Engine::Label* Score = nullptr;
    };
    struct Parts {
        Engine::Button* ButtonClose = nullptr;
        Engine::Label* TextBest = nullptr;
        Engine::Label* TextStreak = nullptr;
        std::vector<Cell> Cells;
    };
    struct Day {
        // "4/1", as short as the cell needs.
        std::string Date;
        bool IsPlayed = false;
        int Score = 0;
        bool IsToday = false;
    };

    // Wires the close button; the template calls it once.
    void SetParts(const Parts& parts);
    // Days beyond the cells are not shown; cells beyond the days are left empty.
    void ShowDays(const std::vector<Day>& days, int best, int streak);

private:
    struct CellHandles {
        Engine::Handle<Engine::Image> Face;
        Engine::Handle<Engine::Label> Date;
        Engine::Handle<Engine::Label> Score;
    };

    std::vector<CellHandles> _cells;
    Engine::Handle<Engine::Label> _textBest;
    Engine::Handle<Engine::Label> _textStreak;
};

}  // namespace Tessera::UI
