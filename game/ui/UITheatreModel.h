#pragma once

#include "common/windows/BaseWindowModel.h"
#include "engine/core/Event.h"
#include "game/ui/UITheatreView.h"
#include "game/ui/WindowTypes.h"

#include <functional>
#include <utility>
#include <vector>

namespace UI::Model {

// What the replay theatre's window shows and steers: the screen that opens
// it answers every question and carries out every choice, and raises Changed
// whenever what is shown may have changed. The screen outlives the window.
class UITheatreModel final : public Common::BaseWindowModel {
public:
    struct Screen {
        std::function<Tessera::UI::UITheatreView::Shown()> Shown;
        std::function<std::vector<int>()> ScoreCurve;
        std::function<void()> PlayPause;
        std::function<void()> StepBack;
        std::function<void()> StepForward;
        std::function<void()> PlayOn;
        std::function<void()> Review;
        // One of the reviewed drops, by its place in the list.
        std::function<void(int)> ChooseDrop;
        // By the speed's place among those offered.
        std::function<void(int)> Speed;
        // To that fraction of the game.
        std::function<void(float)> Seek;
        std::function<void()> Leave;
        Engine::Event<>* Changed = nullptr;
    };

    explicit UITheatreModel(Screen screen) : BaseWindowModel(Tessera::UI::WindowTypes::Theatre(), 0, false), _screen(std::move(screen)) {}
    const Screen& Of() const { return _screen; }

private:
    Screen _screen;
};

}  // namespace UI::Model
