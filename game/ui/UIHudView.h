#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
class TweenManager;
}  // namespace Engine

namespace Tessera::UI {

class IToolsBase;

// The head-up display of play: the pause button, the stage panel (level,
// next level, score against the level's target and its bar) or the endless
// panel (score and best), the spawn-timer bar, the frozen-timer bar, one
// group per booster and the count of merges that made the milestone value.
// It shows what it is told and reports its buttons.
class UIHudView final : public Engine::Component {
public:
    struct Parts {
        Engine::Button* PauseButton = nullptr;
        std::vector<IToolsBase*> Tools;
        Engine::GameObject* FrozenTimerPanel = nullptr;
        Engine::Image* FrozenTimerBar = nullptr;
        Engine::GameObject* TimerPanel = nullptr;
        Engine::Image* TimerBar = nullptr;
        Engine::GameObject* StagePanel = nullptr;
        Engine::GameObject* EndlessPanel = nullptr;
        Engine::Label* CurrentLevel = nullptr;
        Engine::Label* NextLevel = nullptr;
        Engine::Label* TextScore = nullptr;
        Engine::Image* ScoreBar = nullptr;
        Engine::Label* EndlessBestScore = nullptr;
        Engine::Label* EndlessScore = nullptr;
        // The endless panel's best row, and the line that takes its place.
        Engine::GameObject* EndlessBestRow = nullptr;
        Engine::Label* Note = nullptr;
        Engine::Label* Score20 = nullptr;
    };

    // The score pulse: up, below, back, in these many seconds.
    static constexpr float PulseUpScale = 1.2F;
    static constexpr float PulseDownScale = 0.9F;
    static constexpr double PulseUpSeconds = 0.15;
    static constexpr double PulseDownSeconds = 0.15;
    static constexpr double PulseBackSeconds = 0.1;

    explicit UIHudView(Engine::TweenManager& tweens) : _tweens(tweens) {}

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);

    void SetLevel(const std::string& level, const std::string& nextLevel);
    // "score/maxScore" and the bar at score ÷ maxScore; a zero target leaves both as they are.
    void SetScore(std::int32_t score, std::int32_t maxScore);
    void SetScoreEndless(std::int32_t score, std::int32_t best);
    // The timer bar goes to value ÷ maxValue: at once when that is fuller than
    // it shows, otherwise draining towards it. A zero maximum changes nothing.
    void SetTimer(float value, float maxValue);
    // With reduced motion a new score is shown without its pulse.
    void SetReducedMotion(bool isReduced) { _isReducedMotion = isReduced; }
    void ShowFrozenBar(bool isVisible);
    void ShowEndlessMode();
    void ShowStageMode();
    // A line in place of the best row (a text id with its values, such as the daily try's day and kind); an empty id brings the best row
    // back.
    void ShowNote(const std::string& textId, std::vector<std::string> values);
    void UpdateTools(const std::string& uid, std::int32_t count);
    void StartFrozeTimer(float timeFroze, const std::string& uid);
    void EnabledTool(const std::string& uid, bool isEnabled);
    void SetCountValue20(const std::string& text);

    const std::vector<Engine::Handle<IToolsBase>>& Tools() const { return _tools; }
    // The timer bar's target fill.
    float TimerTarget() const { return _fillAmount; }

    Engine::Event<> PauseButtonClick;
    Engine::Event<const std::string&> UseClick;
    Engine::Event<const std::string&> AddClick;

protected:
    void Update() override;

private:
    void Pulse(Engine::Label& text);
    static void SetText(const Engine::Handle<Engine::Label>& label, const std::string& text, bool& changed);

    bool _isReducedMotion = false;

    Engine::TweenManager& _tweens;
    float _fillAmount = 1.0F;
    std::vector<Engine::Handle<IToolsBase>> _tools;
    Engine::Handle<Engine::GameObject> _frozenTimerPanel;
    Engine::Handle<Engine::Image> _frozenTimerBar;
    Engine::Handle<Engine::GameObject> _timerPanel;
    Engine::Handle<Engine::Image> _timerBar;
    Engine::Handle<Engine::GameObject> _stagePanel;
    Engine::Handle<Engine::GameObject> _endlessPanel;
    Engine::Handle<Engine::GameObject> _endlessBestRow;
    Engine::Handle<Engine::Label> _note;
    Engine::Handle<Engine::Label> _currentLevel;
    Engine::Handle<Engine::Label> _nextLevel;
    Engine::Handle<Engine::Label> _textScore;
    Engine::Handle<Engine::Image> _scoreBar;
    Engine::Handle<Engine::Label> _endlessBestScore;
    Engine::Handle<Engine::Label> _endlessScore;
    Engine::Handle<Engine::Label> _20Score;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
