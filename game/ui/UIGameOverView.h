#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <cstdint>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace Engine

namespace Tessera::UI {

// How far a lost game came: in stage mode the level, the next one and the
// score against the level's target; in endless mode the score and the best.
// Home goes back to the menu, restart plays again. Its home button is its
// close button: the back key goes home.
class UIGameOverView final : public Common::BaseView {
public:
    struct Parts {
        Engine::Button* ButtonHome = nullptr;
        Engine::Button* ButtonRestart = nullptr;
        Engine::GameObject* StageGroup = nullptr;
        Engine::Image* Bar = nullptr;
        Engine::Label* TextLevel = nullptr;
        Engine::Label* TextNextLevel = nullptr;
        Engine::Label* TextProgress = nullptr;
        Engine::GameObject* EndlessGroup = nullptr;
        Engine::Label* TextScore = nullptr;
        Engine::Label* TextBest = nullptr;
    };

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);

    // Stage: the level being played and the next one, as the HUD showed
    // them, and the bar at score ÷ scoreLevel.
    void ShowGameOver(std::int32_t maxLevel, std::int32_t score, std::int32_t scoreLevel);
    void ShowEndless(std::int32_t score, std::int32_t best);

    Engine::Event<> RestartClick;

private:
    Engine::Handle<Engine::GameObject> _stageGroup;
    Engine::Handle<Engine::Image> _bar;
    Engine::Handle<Engine::Label> _textLevel;
    Engine::Handle<Engine::Label> _textNextLevel;
    Engine::Handle<Engine::Label> _textProgress;
    Engine::Handle<Engine::GameObject> _endlessGroup;
    Engine::Handle<Engine::Label> _textScore;
    Engine::Handle<Engine::Label> _textBest;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
