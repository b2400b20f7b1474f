#pragma once

#include "common/windows/IEscapeHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Label;
}  // namespace Engine

namespace Tessera::Ads {

// A full-screen house advertisement: a card over a dimmed screen that takes
// every touch, with a countdown in real seconds (a paused game does not stop
// it). What the card says and what the countdown means are the network's.
class HouseAdView final : public Engine::Component, public Common::IEscapeHandle {
public:
    struct Parts {
        Engine::Label* Title = nullptr;
        Engine::Label* Text = nullptr;
        Engine::Label* Note = nullptr;
        Engine::Label* Countdown = nullptr;
        Engine::Button* Card = nullptr;
        Engine::Button* Close = nullptr;
        Engine::Label* CloseCaption = nullptr;
    };

    // Raised once when the countdown reaches 0.
    Engine::Event<> Finished;
    Engine::Event<> CloseClicked;
    Engine::Event<> CardClicked;

    // The template's parts; all of them must belong to the view's object tree.
    void Setup(const Parts& parts);
    // Text ids of what the card says.
    void SetContent(const std::string& titleId, const std::string& textId, const std::string& noteId, const std::string& closeCaptionId);
    // Counts `seconds` down, showing the text of `countdownId` with "{0}" the
    // whole seconds left, then the text of `finishedId`, or no line at all
    // when it is empty. The close button shows at once or only when the
    // count is over.
    void Play(double seconds, std::string countdownId, std::string finishedId, bool isCloseShownAtOnce);

    // The back key closes the advertisement once its close button shows; before that it does nothing.
    bool EscapeClick() override;

    bool IsFinished() const { return _isFinished; }
    bool IsCloseShown() const;
    // The countdown line's text; empty while the line is not shown.
    const std::string& CountdownText() const;

protected:
    void Update() override;

private:
    void ShowCountdown();

    Engine::Handle<Engine::Label> _title;
    Engine::Handle<Engine::Label> _text;
    Engine::Handle<Engine::Label> _note;
    Engine::Handle<Engine::Label> _countdown;
    Engine::Handle<Engine::Label> _closeCaption;
    Engine::Handle<Engine::Button> _close;
    Engine::Subscription _closeClicked;
    Engine::Subscription _cardClicked;
    std::string _countdownId;
    std::string _finishedId;
    double _secondsLeft = 0.0;
    bool _isPlaying = false;
    bool _isFinished = false;
};

}  // namespace Tessera::Ads
