#pragma once

#include "common/windows/BaseView.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Label;
}  // namespace Engine

namespace Tessera::UI {

// The end of a daily game: the day and what the try counted for, its score,
// its rank among the player's days, the day's best and the streak. Share
// and calendar report their clicks; the menu button is its close button, so
// the back key leaves for the menu too.
class UIDailyResultView final : public Common::BaseView {
public:
    struct Parts {
        Engine::Button* ButtonMenu = nullptr;
        Engine::Button* ButtonShare = nullptr;
        Engine::Button* ButtonCalendar = nullptr;
        Engine::Label* TextKind = nullptr;
        Engine::Label* TextScore = nullptr;
        Engine::Label* TextRank = nullptr;
        Engine::Label* TextBest = nullptr;
        Engine::Label* TextStreak = nullptr;
    };

    // What the window shows; each line a text id with its values.
    struct Figures {
        std::string KindId;
        std::string Day;
        int Score = 0;
        // 0: no rank (a practice try).
        int Rank = 0;
        int RankedDays = 0;
        int Best = 0;
        int Streak = 0;
    };

    // Wires the buttons; the template calls it once.
    void SetParts(const Parts& parts);
    void ShowFigures(const Figures& figures);
    // Without a recording there is nothing to share.
    void ShowShareButton(bool isShown);

    Engine::Event<> ShareClick;
    Engine::Event<> CalendarClick;

private:
    Engine::Handle<Engine::GameObject> _buttonShare;
    Engine::Handle<Engine::Label> _textKind;
    Engine::Handle<Engine::Label> _textScore;
    Engine::Handle<Engine::Label> _textRank;
    Engine::Handle<Engine::Label> _textBest;
    Engine::Handle<Engine::Label> _textStreak;
    Engine::CompositeSubscription _clicks;
};

}  // namespace Tessera::UI
