#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include "engine/core/Vector3.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace Engine
namespace Tessera::Tutorial {
class UITutorial;
}

namespace Tessera::UI {

class ScrubBar;
class TwoStateButton;

// The replay theatre's controls around the board: the score and the time
// over it; under it the scrub bar with the score curve drawn above its track,
// one action back, play or pause, one action forward, the four speeds, and
// "play on from here". While the player plays on, only the score, the
// practice note and the close button are left. Its close button, and the
// back key, leave the theatre. Over the board's top rows, which lines reach
// last, the coach's review: a button, then the three drops that cost most by
// their moment; one chosen, the tutorial's hand shows the better drag and a
// line names the one played.
class UITheatreView final : public Common::BaseView {
public:
    static constexpr int SpeedCount = 4;
    static constexpr int ReviewedCount = 3;

    struct Parts {
        Engine::Button* ButtonClose = nullptr;
        Engine::Button* ButtonStepBack = nullptr;
        Engine::Button* ButtonPlay = nullptr;
        TwoStateButton* PlayFace = nullptr;
        Engine::Button* ButtonStepForward = nullptr;
        std::array<Engine::Button*, SpeedCount> ButtonSpeeds{};
        Engine::Button* ButtonPlayOn = nullptr;
        ScrubBar* Scrub = nullptr;
        Engine::Image* Progress = nullptr;
        // The curve's columns, left to right, standing on the bar's track.
        std::vector<Engine::Image*> Curve;
        float CurveHeight = 0.0F;
        Engine::Label* TextScore = nullptr;
        Engine::Label* TextTime = nullptr;
        Engine::Label* TextPractice = nullptr;
        // Everything that steers the film, hidden while the player plays on.
        Engine::GameObject* Controls = nullptr;
        Engine::Button* ButtonReview = nullptr;
        Engine::GameObject* ReviewPanel = nullptr;
        Engine::Label* TextReviewing = nullptr;
        std::array<Engine::Button*, ReviewedCount> ButtonDrops{};
        Engine::Label* TextPlayed = nullptr;
        Tutorial::UITutorial* Hand = nullptr;
    };
    // The coach's review as far as it has come.
    struct Review {
        bool IsStarted = false;
        bool IsDone = false;
        int Percent = 0;
        // The costliest drops' moments in game seconds, the costliest first.
        std::vector<double> DropSeconds;
        int Chosen = -1;
        // The chosen drop's played drag: the piece's value, the column it
        // left and the one it was let go in, counted from 1.
        std::vector<std::string> Played;
        // The better drag's cells on the screen, for the hand; empty: no hand.
        std::vector<Engine::Vector3> HandPath;
    };
    // What the controls show.
    struct Shown {
        int Score = 0;
        double Seconds = 0.0;
        double DurationSeconds = 0.0;
        bool IsPlaying = false;
        // One of the speeds offered, by its place among them.
        int SpeedIndex = 0;
        bool IsPractice = false;
        Review Reviewed;
    };

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);
    // The score over the game, sampled evenly from its start to its end.
    void SetCurve(const std::vector<int>& scores);
    void Display(const Shown& shown);
    // "m:ss / m:ss", or with hours "h:mm:ss / h:mm:ss".
    static std::string TimeText(double seconds, double durationSeconds);

    Engine::Event<> PlayClick;
    Engine::Event<> StepBackClick;
    Engine::Event<> StepForwardClick;
    Engine::Event<> PlayOnClick;
    Engine::Event<> ReviewClick;
    // One of the reviewed drops, by its place in the list.
    Engine::Event<int> DropClick;
    // The speed's place among those offered.
    Engine::Event<int> SpeedClick;
    // The finger on the scrub bar is at this fraction of the game (shown, not yet sought).
    Engine::Event<float> SeekMoved;
    // The finger let go of the scrub bar there: the moment to go to.
    Engine::Event<float> SeekChosen;

private:
    void DisplayReview(const Review& review, bool isPractice);

    Engine::Handle<TwoStateButton> _playFace;
    std::array<Engine::Handle<Engine::Button>, SpeedCount> _speeds;
    Engine::Handle<Engine::Image> _progress;
    std::vector<Engine::Handle<Engine::Image>> _curve;
    float _curveHeight = 0.0F;
    Engine::Handle<Engine::Label> _score;
    Engine::Handle<Engine::Label> _time;
    Engine::Handle<Engine::Label> _practice;
    Engine::Handle<Engine::GameObject> _controls;
    Engine::Handle<Engine::Button> _review;
    Engine::Handle<Engine::GameObject> _reviewPanel;
    Engine::Handle<Engine::Label> _reviewing;
    std::array<Engine::Handle<Engine::Button>, ReviewedCount> _drops;
    Engine::Handle<Engine::Label> _played;
    Engine::Handle<Tutorial::UITutorial> _hand;
    std::vector<Engine::Vector3> _handPath;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
