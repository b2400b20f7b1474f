#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
class TweenManager;
}  // namespace Engine

namespace Tessera::UI {

// The offer to continue a lost game for a video, against a countdown. Its
// skip button, shown only after a while, is its close button: the back key
// skips too once it is there.
class UIAdsPanelView final : public Common::BaseView {
public:
    struct Parts {
        Engine::Button* ButtonSkip = nullptr;
        Engine::Button* ButtonContinue = nullptr;
        Engine::Image* Bar = nullptr;
        Engine::Label* TextTime = nullptr;
    };

    // The countdown's length, and how long (real time) the skip button waits.
    static constexpr float DefaultAdsTime = 10.0F;
    static constexpr double SkipDelay = 5.0;
    static constexpr float CountFrom = 10.0F;

    explicit UIAdsPanelView(Engine::TweenManager& tweens) : _tweens(tweens) {}

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);

    // Hides the skip button and runs the countdown on real time; backFunction
    // runs when it has run out, unless the view is gone by then.
    void StartTimer(std::function<void()> backFunction);
    void StopAnimations();
    // Whether the continue button can be pressed (a video is there to watch).
    void SetContinueEnabled(bool isEnabled);

    float AdsTime = DefaultAdsTime;
    Engine::Event<> ContinueClick;

protected:
    void Update() override;

private:
    Engine::TweenManager& _tweens;
    Engine::Handle<Engine::Button> _buttonSkip;
    Engine::Handle<Engine::Button> _buttonContinue;
    Engine::Handle<Engine::Image> _bar;
    Engine::Handle<Engine::Label> _textTime;
    std::function<void()> _backFunction;
    Engine::SequenceHandle _sequence;
    double _skipAt = -1.0;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
