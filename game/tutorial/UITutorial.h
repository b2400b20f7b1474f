#pragma once

#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
class TweenManager;
}  // namespace Engine

namespace Tessera::Tutorial {

// The tutorial's overlay over the game screen: a pointing hand that travels
// along a path of cells, a balloon showing one of the message pictures with
// its words, a "20" picture, the Next button and the button that skips the
// whole tutorial. It shows what the tutorial's actions tell it and reports
// its two buttons; nothing of it takes a touch meant for the board.
class UITutorial final : public Engine::Component {
public:
    // One message: its picture and the id of its words, and of the words
    // that name the keys instead of the finger (none: the same words).
    struct Message {
        std::shared_ptr<Engine::Sprite> Picture;
        std::string TextId;
        std::string KeysTextId;
    };

    struct Parts {
        std::vector<Message> Messages;
        Engine::GameObject* Balloon = nullptr;
        Engine::Image* BalloonImage = nullptr;
        // Its words follow the language through the label's LocalizedItem.
        Engine::Label* BalloonText = nullptr;
        Engine::GameObject* Image20 = nullptr;
        Engine::GameObject* HandHolder = nullptr;
        Engine::Button* NextButton = nullptr;
        Engine::Button* SkipButton = nullptr;
    };

    // One loop of the hand along its path.
    static constexpr double HandPathSeconds = 3.0;

    // The tween manager must outlive the overlay.
    explicit UITutorial(Engine::TweenManager& tweens) : _tweens(tweens) {}

    // Wires the buttons and hides everything but the skip button; the template calls it once.
    void SetParts(Parts parts);

    void ShowHand(bool isShown);
    void ShowBalloon(bool isShown);
    void ShowImage20(bool isShown);
    void ShowNextButton(bool isShown);
    // The coach's hint borrows the hand outside the tutorial, without its skip button.
    void ShowSkipButton(bool isShown);
    // The balloon shows message `id` (an index into the messages); an id
    // with no message is logged and leaves the balloon as it is.
    void SetMessage(int id);
    // Shows the hand and moves it through the world positions, in order, at
    // constant speed, HandPathSeconds a loop, again and again from the first
    // one. A new path replaces the one running.
    void MoveHandByPath(std::vector<Engine::Vector3> positions);
    // Stops the hand where it is.
    void KillMoveHand();

    bool IsHandShown() const;
    bool IsBalloonShown() const;
    bool IsNextButtonShown() const;
    bool IsImage20Shown() const;
    bool IsHandMoving() const { return _sequence.IsActive(); }
    // The message the balloon shows, -1 before the first.
    int MessageId() const { return _messageId; }
    // The id of the words the balloon shows: the keys' words while the player plays by keys.
    const std::string& ShownTextId() const { return _shownTextId; }
    const std::vector<Engine::Vector3>& Path() const { return _path; }
    Engine::GameObject* HandHolder() const { return _handHolder.Get(); }

    Engine::Event<> SkipAllClick;
    Engine::Event<> NextClick;

protected:
    // The words follow the player's choice of keys or pointer while a message shows.
    void Update() override;
    // A hidden overlay (the tutorial is over) moves no hand.
    void OnDisable() override { KillMoveHand(); }
    void OnDestroy() override;

private:
    static void SetActive(const Engine::Handle<Engine::GameObject>& object, bool isActive);
    static bool IsActive(const Engine::Handle<Engine::GameObject>& object);
    bool IsKeyboardInUse() const;
    void ShowWords();

    Engine::TweenManager& _tweens;
    std::vector<Message> _sprites;
    Engine::Handle<Engine::GameObject> _balloon;
    Engine::Handle<Engine::Image> _balloonImage;
    Engine::Handle<Engine::Label> _balloonText;
    Engine::Handle<Engine::GameObject> _image20;
    Engine::Handle<Engine::GameObject> _handHolder;
    Engine::Handle<Engine::GameObject> _nextButton;
    Engine::Handle<Engine::GameObject> _skipButton;
    std::vector<Engine::Vector3> _path;
    Engine::SequenceHandle _sequence;
    int _messageId = -1;
    std::string _shownTextId;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::Tutorial
